#pragma once

#include <QString>

// What the day gate does beyond the play window and player (those go through
// TaskClockTarget): the next-task timer, the start splash, the status panels,
// the shutdown, the play window's place and the speech side. The station
// wires the real windows; tests record the calls.
class DayGateTarget {
public:
    virtual ~DayGateTarget() = default;

    // The next-task status timer.
    virtual void startNextTaskTimer() = 0;
    virtual void stopNextTaskTimer() = 0;
    // Shows the splash with its dots timer; while the start delay runs it
    // says that the start is delayed.
    virtual void showStartDelaySplash() = 0;

    // Pauses the picture show's slides: slide clock off, its pause button in
    // the paused look (the state a pausing press leaves).
    virtual void pausePictureShow() = 0;
    // Pauses the main player.
    virtual void pauseMainPlayer() = 0;
    // The volume slider and the main player's volume.
    virtual void resetMainVolume(int volume) = 0;

    // Status panel of the media tasks, and of the shutdown.
    virtual void setTaskStatus(const QString &text) = 0;
    virtual void setShutdownStatus(const QString &text) = 0;
    // Starts the shutdown with its 60-second countdown and the question
    // whether it shall go on.
    virtual void startShutdownCountdown() = 0;

    // The play window goes to its saved rectangle.
    virtual void resetPlayWindowPlace() = 0;
    // The window-state menu shows the locked state.
    virtual void lockWindowMenu() = 0;

    // Speech side.
    virtual void hideSpeechWindow() = 0;
    // The timed-mode speech checker.
    virtual void startSpeechChecker() = 0;
    virtual void stopSpeechChecker() = 0;
    // Reloads the speech task list and rebuilds today's waiting list.
    virtual void rebuildSpeechList() = 0;
    // Empties the waiting list (one blank row) and writes the text into its
    // status label.
    virtual void clearSpeechWaitingList(const QString &label) = 0;
    // Repaints the speech task grid and the waiting list.
    virtual void repaintSpeechGrids() = 0;
};
