#pragma once

// Keeps the X screen saver and display power management from blanking the
// screen while any video is shown. The players leave the X idle time alone
// (the station's idle watcher reads it), so the server is asked to suspend
// its saver instead, which leaves the idle time counting.
namespace ScreenSaverSuspension {

// One more video shown, or one fewer; the saver is suspended while any is.
void videoShown();
void videoHidden();

} // namespace ScreenSaverSuspension
