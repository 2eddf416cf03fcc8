#pragma once

#include <QString>

class SpeechScheduling;
class TTSAppMain;

// What the station's media tasks ask of the station beyond the windows they
// drive: the speech window, which loads on first use, and what the day gate
// switches elsewhere: the next-task status timer, the timed shutdown's
// countdown, the splash and the status panels.
class StationTaskLinks {
public:
    virtual ~StationTaskLinks() = default;

    virtual TTSAppMain &speechWindow() = 0;
    // The speech schedulers, made with the speech window.
    virtual SpeechScheduling &speechScheduling() = 0;
    // The next-task status timer on or off.
    virtual void switchNextTaskTimer(bool on) = 0;
    virtual void startShutdownCountdown() = 0;
    virtual void showStartDelaySplash() = 0;
    // Writes a status panel: the media-task panel, or the shutdown panel.
    virtual void showStatusPanel(bool shutdownPanel, const QString &text) = 0;
};
