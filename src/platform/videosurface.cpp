/*
 * Keeps an inner X window for the player inside the widget's native window and at the same size.
 * videoWindow creates it on the first call and returns the same id afterwards; resizeEvent has
 * nothing to resize until then. Without an X11 display the widget's own id is handed out and
 * m_videoWindow stays 0.
 */
#include "platform/videosurface.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace {
Display *x11Display()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

unsigned int devicePixels(int length, qreal ratio)
{
    // X refuses a window with a side of 0, so an empty widget still gives 1. A length of 101 at
    // ratio 1.5 gives 152.
    return static_cast<unsigned int>(qMax(1, qRound(length * ratio)));
}
} // namespace

VideoSurface::VideoSurface(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NativeWindow);
    // Otherwise WA_NativeWindow would turn every parent widget into a native window too.
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

WId VideoSurface::videoWindow()
{
    const WId id = winId();
    passInputThrough(id);
    Display *display = x11Display();
    if (!display)
        return id;
    if (!m_videoWindow) {
        const qreal ratio = devicePixelRatioF();
        XSetWindowAttributes attributes = {};
        attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
        m_videoWindow = XCreateWindow(display, static_cast<Window>(id), 0, 0, devicePixels(width(), ratio),
                                      devicePixels(height(), ratio), 0, CopyFromParent, InputOutput, CopyFromParent,
                                      CWBackPixel, &attributes);
        // Mapped and flushed before the id is returned, since the player reaches the window over
        // its own X connection and must not see a later map.
        XMapWindow(display, m_videoWindow);
        XFlush(display);
    }
    return static_cast<WId>(m_videoWindow);
}

void VideoSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Display *display = x11Display();
    if (!m_videoWindow || !display)
        return;
    const qreal ratio = devicePixelRatioF();
    XResizeWindow(display, m_videoWindow, devicePixels(width(), ratio), devicePixels(height(), ratio));
    XFlush(display);
}

void VideoSurface::passInputThrough(WId id)
{
    // The widget attribute only steers Qt's own delivery. At the window
    // system an empty input region sends the mouse to the window below, also
    // over the windows inside this one.
    Display *display = x11Display();
    if (!display)
        return;
    // ShapeSet with no rectangles makes the input region empty; it does not restore the default
    // one.
    XShapeCombineRectangles(display, static_cast<Window>(id), ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
    XFlush(display);
}
