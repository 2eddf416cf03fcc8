#pragma once

#include "tasks/dayrule.h"
#include "tasks/mediatask.h"
#include "tasks/workingperiod.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <optional>

// One task that plays today, with its texts read once.
struct TodayTask {
    MediaTask task;
    int start = 0;          // start, seconds of the day
    std::optional<int> end; // end, seconds of the day; nullopt when unreadable
    int volume = MediaTask::DefaultVolume;
};

// Today's task records, rebuilt as a whole by every load of the task list and
// on a new day: the tasks that are on, whose day rule matches the date and
// whose start lies in the working period (both ends included), in task-list
// order.
struct TodayTasks {
    QDate date; // the day the records were built for
    QList<TodayTask> records;
    QList<qsizetype> byStart; // indices into records, by start; equal starts in record order
    QStringList log;          // why a task that would play today is left out or changed

    static TodayTasks build(const QList<MediaTask> &tasks, const QDate &date, const WorkingPeriod &period);

    // The record with the earliest start after `second` (the first of equal
    // starts); nullopt when no task is still to come today. A search, so a
    // tick that asks costs nothing that grows with the task count.
    std::optional<qsizetype> nextAfter(int second) const;
    // The records whose start lies in from..to (seconds of the day, both
    // included), by start; equal starts in record order.
    QList<qsizetype> startingIn(int from, int to) const;
};
