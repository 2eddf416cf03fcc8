#pragma once

class QAbstractItemModel;
class QAbstractItemView;
class QPoint;

// Gives every cell of the grid's model a white background and black text
// (Qt::BackgroundRole and Qt::ForegroundRole); the view's headers keep theirs.
void gridColorReset(QAbstractItemModel *model);

// Makes the cell under a point of the view's viewport current and selects it
// (its row, when the view selects rows), as a click there would. Gives false
// and changes nothing when no cell lies under the point.
bool selectCellAt(QAbstractItemView *view, const QPoint &viewportPos);
