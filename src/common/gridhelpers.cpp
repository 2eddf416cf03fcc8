/*
 * Small services for item views: a font, a colour reset written into the model, and selection by
 * position. They keep no state between calls.
 */
#include "common/gridhelpers.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QBrush>
#include <QFont>
#include <QItemSelectionModel>

void useGridFont(QAbstractItemView *view)
{
    // WenQuanYi Micro Hei (fonts-wqy-microhei) draws "23:59:59" 46 pixels wide
    // at 12 pixels, where the default face needs 54 and its Mono cut 58.
    QFont font = view->font();
    // The second family is the fallback when the first is not installed.
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(12);
    view->setFont(font);
}

void gridColorReset(QAbstractItemModel *model)
{
    if (!model)
        return;
    const QBrush white(Qt::white);
    const QBrush black(Qt::black);
    // Covers top-level rows only, since the counts are taken without a parent index.
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            model->setData(cell, white, Qt::BackgroundRole);
            model->setData(cell, black, Qt::ForegroundRole);
        }
    }
}

bool selectCellAt(QAbstractItemView *view, const QPoint &viewportPos)
{
    // The selection model is missing while the view has no model.
    if (!view || !view->selectionModel())
        return false;
    const QModelIndex cell = view->indexAt(viewportPos);
    if (!cell.isValid())
        return false;
    // Starts with the single cell; the view's selection behaviour then widens it to the row or
    // column.
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (view->selectionBehavior() == QAbstractItemView::SelectRows)
        flags |= QItemSelectionModel::Rows;
    else if (view->selectionBehavior() == QAbstractItemView::SelectColumns)
        flags |= QItemSelectionModel::Columns;
    // One call sets the current cell and replaces the old selection, so the two cannot differ.
    view->selectionModel()->setCurrentIndex(cell, flags);
    return true;
}
