/*
 * Answers a grid model's questions about its columns from one table of GridColumn entries, which
 * it views through a span and does not own, so the table must outlive the layout. cellData and
 * headerData check the column themselves; the single-column getters index straight into the table
 * and need a column from 0 to count() - 1.
 */
#include "speechtasks/gridcolumnlayout.h"

#include "common/storedcolour.h"

#include <QBrush>
#include <QColor>

QString GridColumnLayout::title(int column) const
{
    return QString::fromUtf16(m_columns[size_t(column)].title);
}

int GridColumnLayout::widthTwips(int column) const
{
    return m_columns[size_t(column)].twips;
}

std::optional<Qt::Alignment> GridColumnLayout::alignment(int column) const
{
    const GridColumn &c = m_columns[size_t(column)];
    // leftTop wins when both flags are set.
    if (c.leftTop)
        return Qt::AlignLeft | Qt::AlignTop;
    if (c.centred)
        return Qt::AlignCenter;
    return std::nullopt;
}

std::optional<quint32> GridColumnLayout::columnColourBgr(int column) const
{
    const quint32 bgr = m_columns[size_t(column)].bgr;
    return bgr ? std::optional<quint32>(bgr) : std::nullopt;
}

QVariant GridColumnLayout::cellData(int column, int role, bool listColour) const
{
    if (column < 0 || column >= count())
        return {};
    if (role == Qt::TextAlignmentRole) {
        if (const std::optional<Qt::Alignment> a = alignment(column))
            return QVariant::fromValue(*a);
        return {};
    }
    if (role == Qt::BackgroundRole) {
        const std::optional<quint32> bgr = columnColourBgr(column);
        // A stored colour that cannot be converted falls back to white.
        if (bgr && listColour)
            return QBrush(QColor(QRgb(StoredColour::rgb(qint32(*bgr)).value_or(0xFFFFFF))));
        // White is answered explicitly, so the view does not paint these cells with its own
        // palette's background.
        return QBrush(Qt::white);
    }
    return {};
}

QVariant GridColumnLayout::headerData(int column, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && column >= 0 && column < count())
        return title(column);
    return {};
}

QList<int> GridColumnLayout::widthsTwips() const
{
    QList<int> widths;
    for (int column = 0; column < count(); ++column)
        widths.append(widthTwips(column));
    return widths;
}
