#include "platform/x11errorhandlers.h"

#include <QtGlobal>

#include <X11/Xlib.h>
#include <dlfcn.h>

namespace {
int logError(Display *display, XErrorEvent *event)
{
    char text[80] = {};
    XGetErrorText(display, event->error_code, text, sizeof text);
    qWarning("X11 error ignored: %s (request %d.%d, resource 0x%lx)", text, event->request_code, event->minor_code,
             event->resourceid);
    return 0;
}

int logBrokenConnection(Display *display)
{
    qWarning("X11 connection to %s broke", DisplayString(display));
    return 0;
}
} // namespace

// Takes the place of Xlib's own for the whole process, libmpv included:
// mpv asks for Xlib's default handler back (a null handler) whenever a video
// output closes, and that default ends the process on the next error. Here
// the null handler is the station's.
extern "C" XErrorHandler XSetErrorHandler(XErrorHandler handler)
{
    using Setter = XErrorHandler (*)(XErrorHandler);
    static const auto xlibSetter = reinterpret_cast<Setter>(dlsym(RTLD_NEXT, "XSetErrorHandler"));
    return xlibSetter(handler ? handler : logError);
}

void X11ErrorHandlers::install()
{
    XSetErrorHandler(logError);
    XSetIOErrorHandler(logBrokenConnection);
}
