#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <span>

class QTableView;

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
    // Gives the view's columns their widths (pixels = twips / 15, at least
    // the title's width) and hides those of width 0 and the row headers. The
    // view must show the model already.
    void applyTo(QTableView *view) const;

private:
    std::span<const GridColumn> m_columns;
};
