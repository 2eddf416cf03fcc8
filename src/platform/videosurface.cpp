#include "platform/videosurface.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

VideoSurface::VideoSurface(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

WId VideoSurface::videoWindow()
{
    const WId id = winId();
    passInputThrough(id);
    return id;
}

void VideoSurface::passInputThrough(WId id)
{
    // The widget attribute only steers Qt's own delivery. At the window
    // system an empty input region sends the mouse to the window below, also
    // over the player's own window inside this one.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return;
    XShapeCombineRectangles(x11->display(), static_cast<Window>(id), ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
    XFlush(x11->display());
}
