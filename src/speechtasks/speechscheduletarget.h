#pragma once

#include "speechtasks/todayspeechlist.h"

#include <QString>

// What the timed and loop speech schedulers do to the windows: speak a row,
// mark rows, and show texts. The speech window implements it.
class SpeechScheduleTarget {
public:
    enum class Start {
        Started,     // the speak-now sequence runs the row's text
        Unspeakable, // its content file is missing, empty or unreadable
        Failed,      // its rate or text volume cannot be read
    };
    virtual ~SpeechScheduleTarget() = default;

    // iniToSpeek: loads the row's task into the console and speaks its text.
    virtual Start iniToSpeek(const WaitingRow &row) = 0;
    // Sets and paints the state of the row numbered intRowVal.
    virtual void WL_CellForeColor(int intRowVal, WaitingRow::State state) = 0;
    // Label15.
    virtual void setWaitingStatus(const QString &text) = 0;
    // Status panel 3 of the main window.
    virtual void setSpeechPanel(const QString &text) = 0;
    // The message log.
    virtual void log(const QString &line) = 0;
    // Loop modes: JumpPlayMode(1, 0) with the main window's fade-in on: the
    // main play list goes on with its next item.
    virtual void nextSong() = 0;
};
