#pragma once

#include "platform/secondtimer.h"
#include "tasks/taskclockplanner.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class DayGateControl;
class SpeechBusySigns;
class TaskClockTarget;
class TaskOptions;
class TaskRowMarker;
class TaskSchedule;
struct TaskMediaList;

// The task clock: the timer timCheck, which fires just after each second of
// the station's clock begins, and its tick, which starts
// today's tasks at their second, fades the running task out six seconds
// before its end, ends it on the first tick after, starts the picture show
// at the start of the working period and runs the day gate once the period
// is over. The tick asks TaskClockPlanner what to do and carries it out
// through the target, in order. Also holds the procedures of a task's start,
// which play-now and the task commands use too.
//
// Sets the program-wide taskEndTime, fadeTargetVolume, savedMusicVolume and
// advertMusicHandover as a task starts and ends. Log lines go to the message
// log.
class TaskClock : public QObject {
    Q_OBJECT
public:
    // Everything given must outlive the clock.
    TaskClock(TaskSchedule &schedule, TaskClockTarget &target, const TaskOptions &options,
              const SpeechBusySigns &speech, QObject *parent = nullptr);

    // The grid's playing mark; none when not set.
    void setRowMarker(TaskRowMarker *marker) { m_marker = marker; }
    // The day gate that the clock runs at the start and end of the working
    // period; it also switches the clock on and off.
    void setDayGate(DayGateControl *gate) { m_gate = gate; }
    // What the clock does when its seconds reach a date that today's records
    // were not built for. It must rebuild today's records (the task list load
    // does); the clock then handles the new day's seconds in the same tick.
    // By default: the day gate, then today's records for the new date.
    void setDayRenewal(std::function<void(const QDate &)> renewal) { m_renewal = std::move(renewal); }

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
    void carryOut(const TaskClockAction &action);
    void startSequence(const TaskClockAction &action);
    void endSequence();
    void loadPictures(const TaskMediaList &list, const QString &taskName);
    void renewDay(const QDate &date);

    TaskSchedule &m_schedule;
    TaskClockTarget &m_target;
    const TaskOptions &m_options;
    const SpeechBusySigns &m_speech;
    TaskRowMarker *m_marker = nullptr;
    DayGateControl *m_gate = nullptr;
    std::function<void(const QDate &)> m_renewal;
    TaskClockState m_state;
    QString m_runningTask;
    SecondTimer timCheck;
};
