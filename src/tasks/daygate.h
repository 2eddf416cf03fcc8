#pragma once

#include "tasks/workingperiod.h"

#include <QDateTime>
#include <QStringList>
#include <QTime>

#include <array>
#include <optional>

// The options the day gate reads.
struct DayGateSettings {
    std::array<bool, 7> noPlayWeekdays{}; // Monday .. Sunday: ticked = no play that day
    QStringList noPlayDates;              // "yyyy-MM-dd"
    WorkingPeriod period;                 // 工作时段
    bool pictureShow = false;             // 媒体广告
    int startDelaySeconds = 1;            // 延时启动
    bool timedShutdown = false;           // 定时关机
    QTime shutdownTime;
    bool shutdownOnStoppedDay = false; // 当天是停播日期立即关机
};

enum class DayStopCause { NoPlayWeekday, NoPlayDate, WorkingPeriodOver };

// What the day gate decided, for the main window to carry out in its fixed
// order (start: task clock and next-task timer on, start delay armed, splash,
// picture show paused when not due, speech side started; stop: windows
// hidden, play list emptied, player stopped, timers off, the running task's
// end time cleared, status texts, speech side reset, shutdown).
struct DayGateDecision {
    std::optional<DayStopCause> stop; // nullopt: the day is started
    // Start of the day.
    int startDelayMs = 0;
    bool pausePictureShow = false; // the picture show is not due now
    // Stop of the day.
    QString shutdownPanel;      // text for the shutdown status panel; "" leaves it
    bool startShutdown = false; // start the shutdown countdown with its question
};

// The day gate: whether today, and now, is a time of work.
namespace DayGate {

// The first cause that holds, in this order: today's weekday is a no-play
// weekday, today is a no-play date, the working period is on and its end has
// passed. Before the period starts the day is not stopped: the task clock
// waits for it.
std::optional<DayStopCause> stopCause(const QDateTime &now, const DayGateSettings &settings);

DayGateDecision decide(const QDateTime &now, const DayGateSettings &settings);

// A time of work: the day is not stopped and the working period holds now
// (before the period starts the day is not stopped, but no media are due).
bool isWorkTime(const QDateTime &now, const DayGateSettings &settings);

// The picture show's time: it is on and the working period is off or holds
// the second (both ends included for the gate and the task clock, both
// excluded after the start delay).
bool pictureShowDue(const DayGateSettings &settings, int second, bool endsIncluded);

// Whether the start delay's run-out starts the picture show; never while a
// timed task is running.
bool pictureShowAfterStartDelay(const QDateTime &now, const DayGateSettings &settings, bool taskRunning);

// The log line of a stopped day.
QString stopText(DayStopCause cause);

} // namespace DayGate
