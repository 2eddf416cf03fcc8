#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <span>

// The fixed columns of a speech window grid: their titles, widths and the
// back colours that list colouring gives them, and what a model answers
// for them.
struct GridColumn {
    const char16_t *title;
    int twips;    // 0 hides the column
    quint32 bgr;  // stored BGR back colour with list colouring; 0: stays white
    bool leftTop; // left, top alignment
    bool centred; // centred alignment (neither: the view's default)
};

class GridColumnLayout {
public:
    explicit constexpr GridColumnLayout(std::span<const GridColumn> columns)
        : m_columns(columns)
    {
    }

    int count() const { return int(m_columns.size()); }
    QString title(int column) const;
    int widthTwips(int column) const;
    std::optional<Qt::Alignment> alignment(int column) const;
    // nullopt for the columns that stay white.
    std::optional<quint32> columnColourBgr(int column) const;

    // The model's answer for a cell's alignment or back colour; an empty
    // variant for the other roles.
    QVariant cellData(int column, int role, bool listColour) const;
    // The title for the horizontal display role; an empty variant otherwise.
    QVariant headerData(int column, Qt::Orientation orientation, int role) const;
    // Every column's width in twips, 0 for a hidden one.
    QList<int> widthsTwips() const;

private:
    std::span<const GridColumn> m_columns;
};
