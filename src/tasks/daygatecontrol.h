#pragma once

#include "tasks/daygate.h"

#include <QObject>
#include <QTimer>

class DayGateTarget;
class TaskClock;
class TaskClockTarget;
class TaskOptions;

// The day gate as the console runs it: asks DayGate whether today, and now,
// is a time of work and carries the answer out through the targets. Owns the
// one-shot start-delay timer tmrFreeTask, after which the play window comes
// up. Log lines go to the message log.
class DayGateControl : public QObject {
    Q_OBJECT
public:
    // Everything given must outlive the gate.
    DayGateControl(TaskClock &clock, TaskClockTarget &player, DayGateTarget &target, const TaskOptions &options,
                   QObject *parent = nullptr);

    // The day gate. Stops the day (falseAPP) on a no-play weekday, on a
    // no-play date and after the working period; otherwise starts it: the
    // next-task timer and the task clock on, the start delay armed anew, the
    // splash shown, the picture show paused when it is not due, the speech
    // side started (runTTSTask).
    void noPlayTime();
    // Stops the day: play window and overlay hidden, play list emptied,
    // player stopped, task clock, next-task timer and slides off, the
    // running task's end time and playing mark cleared, the status texts,
    // the speech side reset (TTSswith) and, when asked for, the shutdown.
    void falseAPP(const DayGateDecision &decision);
    // Starts the speech side of the day: the first call after start-up only
    // hides the speech window; later calls switch the speech checker on and
    // rebuild today's speech list.
    void runTTSTask();
    // Resets the speech side of a stopped day.
    void TTSswith();
    // Starts the media-advert picture show in the play window with the
    // picture order of 【IMAGE】.ini.
    void playPic();
    // The start delay ran out: the play window goes to its place and comes
    // up with the overlay; the picture show starts when it is due (both ends
    // of the working period excluded) and no timed task is running.
    void tmrFreeTask_Timer();

    bool startDelayRunning() const { return tmrFreeTask.isActive(); }

private:
    TaskClock &m_clock;
    TaskClockTarget &m_player;
    DayGateTarget &m_target;
    const TaskOptions &m_options;
    bool m_ttsFirstRun = true;
    QTimer tmrFreeTask;
};
