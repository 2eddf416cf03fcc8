#pragma once

#include <QString>

// Program-wide state shared between the windows. Each variable has one
// writer or a small set of writers named beside it.

// End time ("HH:mm:ss") of the running timed media task, "" when none. Set
// by the task clock, cleared by manual play and by the day gate.
inline QString taskEndTime;

// Target of the main player's fade-in. Set by the task clock and the picture show.
inline int fadeTargetVolume = 50;

// Main volume to restore after a speech.
inline int savedMusicVolume = 50;

// Songs finished since the last speech (counted by the play window).
inline int songsSinceSpeech = 0;
