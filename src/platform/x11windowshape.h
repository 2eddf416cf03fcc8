#pragma once

#include <QRegion>

class QWidget;

// Cuts a top-level window to a region of its own pixels under X11, for
// drawing and for the mouse alike (the bounding and the input shape): the
// screen and the clicks outside the region belong to the windows beneath.
class X11WindowShape {
public:
    // True on the xcb platform with the X server's Shape extension.
    static bool available();

    // Creates the native window when needed and sets both shapes to region
    // (device pixels). An empty region makes the whole window see-through.
    // False when the shape cannot be set.
    static bool apply(QWidget *window, const QRegion &region);

    // Sets only the shapes named (Drawn, Input or both).
    enum Kind { Drawn = 1, Input = 2 };
    static bool set(QWidget *window, const QRegion &region, int kinds);

    // Changes the shapes named by a region instead of replacing them: a
    // small change of a shape costs the few rectangles of the change.
    enum Operation { Unite, Intersect };
    static bool combine(QWidget *window, const QRegion &region, int kinds, Operation operation);
};
