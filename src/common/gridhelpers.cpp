/*
 * Helpers for item views that work through the model and selection model, so they fit different
 * kinds of grid.
 */
#include "common/gridhelpers.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QBrush>
#include <QItemSelectionModel>

void gridColorReset(QAbstractItemModel *model)
{
    if (!model)
        return;
    const QBrush white(Qt::white);
    const QBrush black(Qt::black);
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
    if (!view || !view->selectionModel())
        return false;
    // indexAt() expects viewport coordinates; a point relative to the view itself would be off by
    // its headers and frame.
    const QModelIndex cell = view->indexAt(viewportPos);
    if (!cell.isValid())
        return false;
    // The selection model doesn't apply the view's selection behaviour by itself, so the flags
    // must widen the selection to the row or column.
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (view->selectionBehavior() == QAbstractItemView::SelectRows)
        flags |= QItemSelectionModel::Rows;
    else if (view->selectionBehavior() == QAbstractItemView::SelectColumns)
        flags |= QItemSelectionModel::Columns;
    view->selectionModel()->setCurrentIndex(cell, flags);
    return true;
}
