#pragma once

// Xlib calls one error handler and one connection handler for every X
// connection of the process: the station's own and those of the players'
// video outputs. Xlib's default ends the process on the first error (a
// request on a window that has just gone away is enough), and mpv asks for
// that default back whenever a video output closes. The station's handler
// writes the error on the warning channel and lets the station go on; this
// layer also stands in for Xlib's XSetErrorHandler, so that asking for the
// default gives the station's handler. A connection that breaks is written
// too, but Xlib ends the process after that whatever the handler does;
// that is why the players never probe a video output that closes
// descriptors of the process (see MpvSettings).
class X11ErrorHandlers {
public:
    // Installs the handlers; each player does as its core starts.
    static void install();
};
