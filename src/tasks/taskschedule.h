#pragma once

#include "tasks/tasklistfile.h"
#include "tasks/todaytasks.h"
#include "tasks/workingperiod.h"

#include <QDate>
#include <QList>

#include <optional>

// The media task list as the station holds it while running: every task of
// 【SONG】.ini in grid order, today's task records built from them, and the
// start of the next task still to come today. Every line a load or a rewrite
// has to report goes to the message log.
class TaskSchedule {
public:
    explicit TaskSchedule(TaskListFile file = TaskListFile::station());

    // Reads the file into the list (sorted and rewritten when asked, or when
    // its numbers had a gap) and builds today's records for the date and the
    // working period. When the file exists
    // but cannot be read, the list and records stay as they were. Gives
    // false when the file could not be read or a rewrite failed.
    bool load(bool sortRequested, const QDate &today, const WorkingPeriod &period);

    // Sorts the list by start time and rewrites the whole file from it as
    // FileInfo1..n in one atomic write; today's records are rebuilt for their
    // date. On failure the file, the list and the records stay as they were,
    // and the failure is logged. Gives whether the file was written.
    bool rewriteSorted(const WorkingPeriod &period);

    // Makes sure the file exists. The content is not touched: a rewrite
    // replaces the file as a whole, so the list is never left empty by a
    // rewrite that fails.
    bool ensureFileExists() const;

    // Today's records for a new date (the list itself is unchanged).
    void rebuildToday(const QDate &today, const WorkingPeriod &period);

    const QList<MediaTask> &tasks() const { return m_tasks; }
    const TodayTasks &today() const { return m_today; }
    const TaskListFile &file() const { return m_file; }

private:
    TaskListFile m_file;
    QList<MediaTask> m_tasks;
    TodayTasks m_today;
};
