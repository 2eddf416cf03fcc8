/*
 * Turns the task list into today's records and answers which of them start next or within a span
 * of seconds. build filters and reads each task once, then sorts an index instead of the records.
 * Both queries are binary searches over that index, so records and byStart must change together.
 */
#include "tasks/todaytasks.h"

#include "common/namecheck.h"

#include <algorithm>
#include <numeric>

TodayTasks TodayTasks::build(const QList<MediaTask> &tasks, const QDate &date, const WorkingPeriod &period)
{
    TodayTasks today;
    today.date = date;
    today.records.reserve(tasks.size());
    for (const MediaTask &task : tasks) {
        if (!task.isOn())
            continue;
        const DayRule rule = DayRule::parse(task.device);
        if (!rule.readable())
            today.log.append(QStringLiteral("任务「%1」的播放日期「%2」无法识别，不播放").arg(task.name, task.device));
        if (!rule.matches(date))
            continue;
        QString reason;
        const std::optional<int> start = task.startSecond(&reason);
        if (!start) {
            today.log.append(QStringLiteral("任务「%1」的开始时间无法读取（%2），今天不播放").arg(task.name, reason));
            continue;
        }
        if (!period.contains(*start))
            continue;
        // Checked after the date and period filters, so a bad name is logged only on a day the
        // task would have played.
        if (NameCheck::check(task.name) != NameCheck::Verdict::Usable) {
            today.log.append(QStringLiteral("任务「%1」的名称不能用作文件名，今天不播放").arg(task.name));
            continue;
        }
        // From here on the record is kept: an unreadable end or volume only changes how it plays.
        TodayTask record{task, *start, task.endSecond(&reason), MediaTask::DefaultVolume};
        if (!record.end)
            today.log.append(
                QStringLiteral("任务「%1」的结束时间无法读取（%2），播放后不会自动结束").arg(task.name, reason));
        if (const std::optional<int> v = task.volume(&reason))
            record.volume = *v;
        else
            today.log.append(QStringLiteral("任务「%1」%2，按音量50播放").arg(task.name, reason));
        today.records.append(record);
    }
    today.byStart.resize(today.records.size());
    std::iota(today.byStart.begin(), today.byStart.end(), qsizetype(0));
    // Starts of 36000, 28800 and 28800 give byStart 1, 2, 0.
    std::stable_sort(today.byStart.begin(), today.byStart.end(), [&today](qsizetype a, qsizetype b) {
        return today.records.at(a).start < today.records.at(b).start;
    });
    return today;
}

namespace {
// The first entry of byStart whose start is not below `second`.
QList<qsizetype>::const_iterator firstFrom(const TodayTasks &today, int second)
{
    return std::partition_point(today.byStart.cbegin(), today.byStart.cend(),
                                [&](qsizetype i) { return today.records.at(i).start < second; });
}
} // namespace

std::optional<qsizetype> TodayTasks::nextAfter(int second) const
{
    // The + 1 makes the search strict: asked at 28800, a task starting at 28800 is passed over.
    const auto next = firstFrom(*this, second + 1);
    if (next == byStart.cend())
        return std::nullopt;
    return *next;
}

QList<qsizetype> TodayTasks::startingIn(int from, int to) const
{
    // A reversed span would put the first iterator behind the second; a span over midnight must be
    // asked for in two parts.
    if (from > to)
        return {};
    return QList<qsizetype>(firstFrom(*this, from), firstFrom(*this, to + 1));
}
