#pragma once

#include "tasks/handledseconds.h"
#include "tasks/todaytasks.h"
#include "tasks/workingperiod.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the task clock remembers between two ticks: the last wall-clock
// second it handled.
struct TaskClockState {
    HandledSeconds seconds;
};

// Everything one tick of the task clock looks at.
struct TaskClockContext {
    QDateTime now;        // from the station's clock
    TaskClockState state; // from the previous plan
    const TodayTasks *today = nullptr;
    WorkingPeriod period;
    QString taskEndTime;         // end of the running task as stored; "" when no task runs
    bool pictureShowOn = false;  // 媒体广告
    bool speechBusy = false;     // a speech is being spoken or finished
    bool personalVolume = false; // 个性音量: fade in to the task's own volume, else to 50
};

// One step for the main window to carry out, in the order given.
struct TaskClockAction {
    enum class Kind {
        StartTask,        // run the start sequence of today.records[record]; taskEndTime := endTime
        StartFadeOut,     // fade-out on, fade-in off
        EndTask,          // run the end sequence; taskEndTime := ""
        StartPictureShow, // the working period begins: start the picture show
        StopDay,          // the working period is over: run the day gate, which stops the day
                          // (taskEndTime := ""); nothing more is planned after it
    };
    Kind kind = Kind::StartTask;
    QDateTime second;      // the wall-clock second the step is carried out in
    qsizetype record = -1; // StartTask: index into today's records
    QString endTime;       // StartTask: the end the task runs to: its Duration, or where daylight
                           // saving moved it
    int volume = 0;        // StartTask: fade-in target, or while a speech runs the volume to restore after it
    bool fadeIn = false;   // StartTask: fade in now (false while a speech runs)
};

struct TaskClockPlan {
    QList<TaskClockAction> actions;
    TaskClockState state; // keep for the next tick
    // Planning stopped at a second of another date than today's records:
    // carry out the actions, renew the day (day gate, today's records), then
    // plan again with the new records.
    bool newDay = false;
    QStringList log; // lines for the message log
};

// The task clock as a pure function of its context. Each wall-clock second
// since the last one handled is handled once: a late timer's skipped seconds
// in order, so jitter never loses or repeats a task. Within a second: task
// starts (inside the working period; several in one second start in turn,
// the last one stays), the running task's fade-out (6 s before its end) and
// end (first second after it), the picture show at the start of the working
// period when no task runs, and the stop of the day after the period's end.
//
// Seconds passed in a longer gap (a busy or suspended machine, a clock set
// forward) are judged when the clock sees the gap: a task whose start was
// passed and whose end has not passed starts late, logged with how late (of
// several, the one that started last stays); one whose end passed too is
// logged as missed; the running task fades and ends as its times passed. A
// start second that daylight saving skips counts as the first second after
// the skipped hour (a task whose end was skipped too keeps its length), and
// the repeated hour starts nothing twice, as does a clock set back by up to
// an hour. Times are seconds of the day; checks that wrap over midnight wrap.
namespace TaskClockPlanner {

TaskClockPlan plan(const TaskClockContext &context);

// The state of a task clock switched on at `when`: that second is the first
// one handled.
TaskClockState armedAt(const QDateTime &when);

} // namespace TaskClockPlanner
