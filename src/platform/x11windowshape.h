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
    // The same with a drawn shape and an input shape of their own; the input
    // shape is sent only when it differs from the one given last time... 
    static bool apply(QWidget *window, const QRegion &drawn, const QRegion &input);
};
