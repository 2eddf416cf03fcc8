#pragma once

#include <QLine>
#include <QSize>

// Where a border line of a caption-less window lies: side 0 top, 1 bottom,
// 2 left, 3 right, drawn inset pixels in from that edge of a window of the
// given size. Another side gives a null line.
QLine borderLineGeometry(int side, QSize window, int inset);
