/*
 * Counts the videos shown and tells the X server only when the count leaves or returns to zero.
 * Without an X11 display or the saver extension, nothing is sent.
 */
#include "platform/screensaversuspension.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {
int shownVideos = 0;

void suspend(bool suspended)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    int eventBase = 0;
    int errorBase = 0;
    if (!display || !XScreenSaverQueryExtension(display, &eventBase, &errorBase))
        return;
    XScreenSaverSuspend(display, suspended ? True : False);
    // Xlib buffers requests; this sends it now.
    XFlush(display);
}
} // namespace

void ScreenSaverSuspension::videoShown()
{
    if (shownVideos++ == 0)
        suspend(true);
}

void ScreenSaverSuspension::videoHidden()
{
    if (shownVideos > 0 && --shownVideos == 0)
        suspend(false);
}
