#include "frame/borderline.h"

QLine borderLineGeometry(int side, QSize window, int inset)
{
    const int right = window.width() - 1 - inset;
    const int bottom = window.height() - 1 - inset;
    switch (side) {
    case 0: return QLine(inset, inset, right, inset);
    case 1: return QLine(inset, bottom, right, bottom);
    case 2: return QLine(inset, inset, inset, window.height() - 1);
    // The right line runs the window's whole height, beside the corner pictures.
    case 3: return QLine(right, 0, right, window.height() - 1);
    default: return QLine();
    }
}
