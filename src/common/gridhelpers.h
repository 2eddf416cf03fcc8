#pragma once

class QAbstractItemModel;
class QAbstractItemView;
class QPoint;

// Gives every cell of the grid's model a white background and black text
// (Qt::BackgroundRole and Qt::ForegroundRole); the view's headers keep theirs.
void gridColorReset(QAbstractItemModel *model);

// Gives a grid the station's grid font: a Chinese face whose digits are
// narrow enough that a time "23:59:59" or a date "2024-01-01" shows whole in
// the forerunner's column widths, at a pixel size, since those widths are
// pixels. Set before columns are sized by their titles.
void useGridFont(QAbstractItemView *view);

// Makes the cell under a point of the view's viewport current and selects it
// (its row, when the view selects rows), as a click there would. Gives false
// and changes nothing when no cell lies under the point.
bool selectCellAt(QAbstractItemView *view, const QPoint &viewportPos);
