#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window first goes: centred on the screen or on its owner, and
// wholly inside the screen's available area. The position is set before the
// window shows, so the window manager gets it together with the size.

// The top left corner of a frame of that size centred on over, moved where
// needed to lie inside area; a frame larger than area keeps its top left
// corner on area's.
QPoint centredPlace(const QSize &frame, const QRect &over, const QRect &area);

// Centres the window on the available area of its screen.
void centreOnScreen(QWidget *window);

// Centres the window on owner's frame, inside owner's screen; on the screen
// when there is no owner or it is not shown.
void centreOnOwner(QWidget *window, const QWidget *owner);
