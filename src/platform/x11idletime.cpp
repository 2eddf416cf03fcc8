/*
 * Asks the X server how long there has been no input, and gives nullopt when there is no X11
 * display, no screen-saver extension or no answer, so that a failure is never mistaken for an idle
 * time of 0.
 */
#include "platform/x11idletime.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

std::optional<long long> X11IdleTime::idleMilliseconds()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    int eventBase = 0;
    int errorBase = 0;
    if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase))
        return std::nullopt;
    XScreenSaverInfo *info = XScreenSaverAllocInfo();
    if (!info)
        return std::nullopt;
    std::optional<long long> idle;
    if (XScreenSaverQueryInfo(display, DefaultRootWindow(display), info))
        idle = static_cast<long long>(info->idle);
    // Xlib allocated the structure, so XFree releases it, whether or not the query succeeded.
    XFree(info);
    return idle;
}
