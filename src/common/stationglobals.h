#pragma once

// Program-wide state shared between the windows. Each variable has one
// writer or a small set of writers named beside it.

// Target of the main player's fade-in. Set by the task clock and the picture show.
inline int fadeTargetVolume = 50;

// Main volume to restore after a speech.
inline int savedMusicVolume = 50;

// Songs finished since the last speech (counted by the play window).
inline int songsSinceSpeech = 0;

// True while a Yes/No box or file dialog is open, the exit question is open,
// or a mouse button is down on the console; tray clicks open nothing then.
inline bool modalBusy = false;

