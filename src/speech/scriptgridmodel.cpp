/*
 * Presents a list of scripts as table rows, with one blank row standing in when the list is empty.
 * setScripts swaps the whole list under a model reset, and script is the bounds-checked lookup
 * that data reads its cells through. Titles, widths and colours come from one constant table
 * indexed by column.
 */
#include "speech/scriptgridmodel.h"

#include <QColor>

#include <array>

namespace {

struct ColumnLook {
    const char16_t *title;
    int twips;
    quint32 bgr; // back colour with list colouring, as &H00BBGGRR; 0 stays white
};

// Entries stand in the order of the Column enum, which indexes this table, so a column moved or
// added there must be moved or added here.
constexpr std::array<ColumnLook, ScriptGridModel::ColumnCount> Columns{{
    {u"序号", 450, 0},
    {u"          文稿主题", 3000, 0xC0E0FF},
    {u"定位", 0, 0},
    {u"                         文稿内容", 10000, 0xC0C0FF},
    {u"", 0, 0},
}};

// Red is the low byte: 0xC0E0FF gives red 255, green 224 and blue 192.
QColor fromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

} // namespace

void ScriptGridModel::setScripts(const QList<Script> &scripts)
{
    beginResetModel();
    m_scripts = scripts;
    endResetModel();
}

std::optional<Script> ScriptGridModel::script(int row) const
{
    // The blank row is row 0 of an empty list, so it ends here, as does -1 for no current row.
    if (row < 0 || row >= m_scripts.size())
        return std::nullopt;
    return m_scripts.at(row);
}

void ScriptGridModel::setListColour(bool on)
{
    m_listColour = on;
    // rowCount() is at least 1, so the last index is valid even without scripts.
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), {Qt::BackgroundRole});
}

int ScriptGridModel::widthTwips(int column)
{
    return Columns.at(column).twips;
}

int ScriptGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(1, int(m_scripts.size()));
}

int ScriptGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ScriptGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: {
        const auto s = script(index.row());
        if (!s)
            return {};
        switch (column) {
        // Counts positions in the list on show, so after a search it can differ from the script's
        // section.
        case Number: return QString::number(index.row() + 1);
        case Topic: return s->topic;
        case Section: return QString::number(s->section);
        case Text: return s->text;
        default: return QString();
        }
    }
    case Qt::TextAlignmentRole:
        if (column == Topic || column == Text)
            return int(Qt::AlignLeft | Qt::AlignTop);
        return {};
    case Qt::BackgroundRole:
        return m_listColour && Columns.at(column).bgr ? fromBgr(Columns.at(column).bgr) : QColor(Qt::white);
    case Qt::ForegroundRole: return QColor(Qt::black);
    default: return {};
    }
}

QVariant ScriptGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return QString::fromUtf16(Columns.at(section).title);
}
