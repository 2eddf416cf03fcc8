#pragma once

// The sound libraries print to stderr themselves: alsa-lib dozens of lines
// each time the players probe a sound device that is not there, libpipewire
// two each time it finds no PipeWire server. The station says
// once in its message log that it plays in silence; those lines would only
// bury its own warnings. So alsa-lib's lines are held until the first medium
// has opened its audio output: with a real device they are printed, and so
// is every later one; without one (mpv's null output) they are dropped, as
// are later ones until a device is back.
namespace SoundLibraryMessages {

// Routes alsa-lib's errors through the station, and silences libpipewire's
// own log unless $PIPEWIRE_DEBUG asks for it; call first thing in main.
void install();

// Whether the station has a working sound device (alsa-lib's errors shown) or not (dropped).
void setDevicePresent(bool present);

} // namespace SoundLibraryMessages
