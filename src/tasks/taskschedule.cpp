/*
 * Holds the task list in memory together with today's records, which are rebuilt from it after
 * each successful load or rewrite. File access goes through TaskListFile, and its messages are
 * passed to the log.
 */
#include "tasks/taskschedule.h"

#include "platform/filebytes.h"
#include "store/messagelog.h"

#include <QFileInfo>

namespace {
void logLines(const QStringList &lines)
{
    for (const QString &line : lines)
        logLine(line);
}
} // namespace

TaskSchedule::TaskSchedule(TaskListFile file)
    : m_file(std::move(file))
{
}

bool TaskSchedule::load(bool sortRequested, const QDate &today, const WorkingPeriod &period)
{
    const TaskListLoad load = m_file.load(sortRequested);
    logLines(load.log);
    if (!load.readable)
        return false;
    m_tasks = load.tasks;
    rebuildToday(today, period);
    // True without a rewrite when none was needed. If a needed rewrite failed, this is false
    // although the tasks just read are already in use.
    return load.rewritten || !(sortRequested || load.gap);
}

bool TaskSchedule::rewriteSorted(const WorkingPeriod &period)
{
    QString error;
    if (!m_file.rewriteSorted(m_tasks, &error)) {
        logLines({QStringLiteral("任务列表写入失败，文件保持原样：%1").arg(error)});
        return false;
    }
    // Keeps the date of the present records; only rebuildToday() or load() moves to another day.
    rebuildToday(m_today.date, period);
    return true;
}

bool TaskSchedule::ensureFileExists() const
{
    if (QFileInfo::exists(m_file.path()))
        return true;
    QString error;
    if (FileBytes::write(m_file.path(), {}, &error))
        return true;
    logLines({QStringLiteral("任务列表文件无法创建：%1").arg(error)});
    return false;
}

void TaskSchedule::rebuildToday(const QDate &today, const WorkingPeriod &period)
{
    m_today = TodayTasks::build(m_tasks, today, period);
    logLines(m_today.log);
}
