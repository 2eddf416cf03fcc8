#pragma once

#include "platform/secondtimer.h"
#include "tasks/mediatask.h"
#include "tasks/taskclockplanner.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class DayGateControl;
class DayRenewal;
class MusicLevel;
class SpeechBusySigns;
class TaskClockTarget;
class TaskOptions;
class TaskRowMarker;
class TaskListReader;
class TaskSchedule;
struct TaskMediaList;
struct TaskStartList;

// The task clock: the timer timCheck, which fires just after each second of
// the station's clock begins, and its tick, which starts
// today's tasks at their second, fades the running task out six seconds
// before its end, ends it on the first tick after, starts the picture show
// at the start of the working period and runs the day gate once the period
// is over. The tick asks TaskClockPlanner what to do and carries it out
// through the target, in order. Also holds the procedures of a task's start,
// which play-now and the task commands use too.
//
// A task's list file is read when its start comes; with readListsOffThread()
// on a thread of its own, so a list of any length holds neither the clock nor
// the console. The start then waits for its list: the ticks meanwhile do
// nothing, and once the start is done the seconds that passed are handled in
// order, as after a late timer.
//
// Holds the end time of the running task, set as it starts and cleared as it
// ends, and sets the music level's fade target (or, under a speech, its level
// after the speech) as a task starts. Log lines go to the message log.
class TaskClock : public QObject {
    Q_OBJECT
public:
    // Everything given must outlive the clock. The renewal is what the clock
    // does when its seconds reach a date that today's records were not built
    // for. It must rebuild today's records (the task list load does); the
    // clock then handles the new day's seconds in the same tick. Without
    // one: the day gate, then today's records for the new date.
    TaskClock(TaskSchedule &schedule, TaskClockTarget &target, const TaskOptions &options,
              const SpeechBusySigns &speech, MusicLevel &music, DayRenewal *renewal = nullptr,
              QObject *parent = nullptr);
    ~TaskClock() override;

    // Task starts read their lists on a thread of the clock's own from now
    // on, but for lists shorter than inPlaceBelowBytes; without it they read
    // them inside the tick.
    void readListsOffThread(qint64 inPlaceBelowBytes = 0);
    // A start is waiting for its list.
    bool startPending() const { return m_pending.has_value(); }

    // The grid's playing mark; none when not set.
    void setRowMarker(TaskRowMarker *marker) { m_marker = marker; }
    // The day gate that the clock runs at the start and end of the working
    // period; it also switches the clock on and off.
    void setDayGate(DayGateControl *gate) { m_gate = gate; }

    // timCheck on. When it was off, the current second is the first one
    // handled; when it runs already, nothing changes, so no second is
    // handled twice.
    void start();
    // timCheck off. A running task keeps its end time.
    void stop();
    bool isRunning() const { return timCheck.isActive(); }
    // The day was stopped under a running task: its end time and its
    // playing mark go, so its end cannot come back on another day.
    void forgetRunningTask();
    // End time ("HH:mm:ss") of the running timed task, "" when none.
    const QString &taskEndTime() const { return m_taskEndTime; }
    // Manual play took the player: the running task's end no longer stops it.
    void cancelTaskEnd() { m_taskEndTime.clear(); }

    // The tick; does nothing while the clock is off.
    void timCheck_Timer();

    // The title label shows "正在播放：" and the name, 16 characters in all.
    void playingTaskName(const QString &strTaskName);
    // The entries that can be played, in order; each other one is reported
    // in the picture show's path report and in the message log under the
    // task's name.
    QStringList MusicListAddrCheck(const QStringList &entries, const QString &MusicWeiZi);
    // Loads the task's pictures into the picture show: with none, the
    // picture list is only emptied; else the pictures that exist, the first
    // one shown (PicOnePlay), the picture order and the switch time.
    void getPicIni(const QString &strTaskName);
    // Disables the picture show's save button and shows its first picture.
    void PicOnePlay();
    // Selects the play mode whose caption the text is; any other text
    // changes nothing.
    void subPlayMode(const QString &varPlayModeValue);
    // Empties the task-name box and the play list.
    void clearingText();

private:
    // A start waiting for its list, with the actions of its tick after it.
    struct PendingStart {
        int serial = 0;
        TaskClockAction action;
        MediaTask task;
        QList<TaskClockAction> rest;
        QDate renewal; // the day to renew once the actions are done; invalid when none
    };

    // Carries out the actions in order; false when it did not get through
    // them: the clock stopped, or a start waits for its list (the rest and
    // the renewal then wait with it).
    bool carryOutActions(QList<TaskClockAction> actions, const QDate &renewal);
    void carryOut(const TaskClockAction &action);
    // Steps 1 to 8 of a start: the record's task, or nullopt when there is none.
    std::optional<MediaTask> beginStart(const TaskClockAction &action);
    // The steps from the filled play list on.
    void finishStart(const TaskClockAction &action, const MediaTask &task, const TaskStartList &list);
    void listRead(int serial, const TaskStartList &list);
    // The entries checked after the start: added to the play list while the
    // start that asked for them still runs.
    void restRead(int serial, const QString &endTime, const MediaTask &task, const TaskStartList &rest);
    void endSequence();
    void showPictures(const TaskMediaList &list, const QStringList &missing, const QString &taskName);
    // Every line in the picture show's report box; the first ones, and how
    // many there were, in the message log.
    void reportMissing(const QStringList &lines, const QString &taskName, const QString &prefix = {});
    void renewDay(const QDate &date);

    TaskSchedule &m_schedule;
    TaskClockTarget &m_target;
    const TaskOptions &m_options;
    const SpeechBusySigns &m_speech;
    MusicLevel &m_music;
    TaskRowMarker *m_marker = nullptr;
    DayGateControl *m_gate = nullptr;
    DayRenewal *m_renewal;
    TaskClockState m_state;
    QString m_runningTask;
    QString m_taskEndTime;
    SecondTimer timCheck;
    std::optional<PendingStart> m_pending;
    int m_startSerial = 0;
    qint64 m_inPlaceBelowBytes = 0;
    std::unique_ptr<TaskListReader> m_reader; // last: its thread ends before the rest goes
};
