#pragma once

#include "tasks/todaytasks.h"
#include "tasks/workingperiod.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the task clock remembers between two ticks.
struct TaskClockState {
    std::optional<QDateTime> lastHandled; // the last second handled (whole seconds)
    bool clockBehind = false;             // the clock stands behind lastHandled (logged once)
};

// Everything one tick of the task clock looks at.
struct TaskClockContext {
    QDateTime now;                  // from the station's clock
    TaskClockState state;           // from the previous plan
    const TodayTasks *today = nullptr;
    WorkingPeriod period;
    QString taskEndTime;            // end of the running task as stored; "" when no task runs
    bool pictureShowOn = false;     // 媒体广告
    bool speechBusy = false;        // a speech is being spoken or finished
    bool personalVolume = false;    // 个性音量: fade in to the task's own volume, else to 50
};

// One step for the main window to carry out, in the order given.
struct TaskClockAction {
    enum class Kind {
        StartTask,        // run the start sequence of today.records[record]; taskEndTime := its Duration
        StartFadeOut,     // fade-out on, fade-in off
        EndTask,          // run the end sequence; taskEndTime := ""
        StartPictureShow, // the working period begins: start the picture show
        StopDay,          // the working period is over: run the day gate, which stops the day
                          // (taskEndTime := ""); nothing more is planned after it
    };
    Kind kind = Kind::StartTask;
    QDateTime second;      // the second the step belongs to
    qsizetype record = -1; // StartTask: index into today's records
    int volume = 0;        // StartTask: fade-in target, or while a speech runs the volume to restore after it
    bool fadeIn = false;   // StartTask: fade in now (false while a speech runs)
};

struct TaskClockPlan {
    QList<TaskClockAction> actions;
    TaskClockState state;  // keep for the next tick
    // Planning stopped at a second of another date than today's records:
    // carry out the actions, renew the day (day gate, today's records), then
    // plan again with the new records.
    bool newDay = false;
    QStringList log;       // lines for the message log
};

// The task clock as a pure function of its context. Each second since the
// last one handled is handled once, in order, so a late or early timer never
// loses or repeats a task; within a second: task starts (inside the working
// period; several in one second start in turn, the last one stays), the
// running task's fade-out (6 s before its end) and end (first second after
// it, or up to 5 s late), the picture show at the start of the working
// period when no task runs, and the stop of the day after the period's end.
// Times are seconds of the day; checks that may wrap over midnight wrap.
namespace TaskClockPlanner {

// Up to this many seconds since the last handled one are caught up; a longer
// jump is logged and only the current second is handled (a running task
// whose end passed in the jump is ended).
inline constexpr int CatchUpSeconds = 5;
// A clock set back by up to this many seconds waits, silently after one log
// line, until it passes the last handled second again; set back further, the
// clock counts as corrected and handling goes on from the current second.
inline constexpr int HoldBackSeconds = 3600;

TaskClockPlan plan(const TaskClockContext &context);

// The state of a task clock switched on at `when`: that second is the first
// one handled.
TaskClockState armedAt(const QDateTime &when);

} // namespace TaskClockPlanner
