/*
 * Sends a QRegion to the X server as a window's bounding shape, input shape or both. The public
 * calls differ only in the operation they pass on: apply and set replace a shape, combine adds to
 * it or cuts it down. All of them end in combineRegion, which does the checks and the sending.
 */
#include "platform/x11windowshape.h"

#include <QGuiApplication>
#include <QWidget>

#include <vector>

// Xlib's macros collide with Qt names; it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

namespace {
Display *x11Display()
{
    // Tested by name first, so other platforms, Wayland among them, report no display and every
    // shape call returns false.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}
} // namespace

bool X11WindowShape::available()
{
    Display *display = x11Display();
    int eventBase = 0;
    int errorBase = 0;
    return display && XShapeQueryExtension(display, &eventBase, &errorBase);
}

bool X11WindowShape::apply(QWidget *window, const QRegion &region)
{
    return set(window, region, Drawn | Input);
}

namespace {
bool combineRegion(QWidget *window, const QRegion &region, int kinds, int operation)
{
    // This comes before winId(), which would create a native window even where no shape can be
    // set.
    if (!window || !X11WindowShape::available())
        return false;
    Display *display = x11Display();
    const auto id = static_cast<Window>(window->winId());
    if (!id)
        return false;
    std::vector<XRectangle> rects;
    rects.reserve(size_t(region.rectCount()));
    for (const QRect &r : region)
        rects.push_back({short(r.x()), short(r.y()), (unsigned short)(r.width()), (unsigned short)(r.height())});
    // A count of 0 is still sent: with ShapeSet or ShapeIntersect it empties the shape, with
    // ShapeUnion it changes nothing.
    const int count = int(rects.size());
    // QRegion keeps its rectangles in y-x bands, so the server need not sort them.
    if (kinds & X11WindowShape::Drawn)
        XShapeCombineRectangles(display, id, ShapeBounding, 0, 0, rects.data(), count, operation, YXBanded);
    if (kinds & X11WindowShape::Input)
        XShapeCombineRectangles(display, id, ShapeInput, 0, 0, rects.data(), count, operation, YXBanded);
    // Xlib buffers requests; without the flush the new shape could wait until something else is
    // sent. True means the requests went out, not that the server confirmed them.
    XFlush(display);
    return true;
}
} // namespace

bool X11WindowShape::set(QWidget *window, const QRegion &region, int kinds)
{
    return combineRegion(window, region, kinds, ShapeSet);
}

bool X11WindowShape::combine(QWidget *window, const QRegion &region, int kinds, Operation operation)
{
    return combineRegion(window, region, kinds, operation == Unite ? ShapeUnion : ShapeIntersect);
}
