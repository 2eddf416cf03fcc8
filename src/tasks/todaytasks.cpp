#include "tasks/todaytasks.h"

#include "common/namecheck.h"

TodayTasks TodayTasks::build(const QList<MediaTask> &tasks, const QDate &date, const WorkingPeriod &period)
{
    TodayTasks today;
    today.date = date;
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
        if (NameCheck::check(task.name) != NameCheck::Verdict::Usable) {
            today.log.append(QStringLiteral("任务「%1」的名称不能用作文件名，今天不播放").arg(task.name));
            continue;
        }
        TodayTask record{task, *start, task.endSecond(&reason), MediaTask::DefaultVolume};
        if (!record.end)
            today.log.append(QStringLiteral("任务「%1」的结束时间无法读取（%2），播放后不会自动结束").arg(task.name, reason));
        if (const std::optional<int> v = task.volume(&reason))
            record.volume = *v;
        else
            today.log.append(QStringLiteral("任务「%1」%2，按音量50播放").arg(task.name, reason));
        today.records.append(record);
    }
    return today;
}

std::optional<qsizetype> TodayTasks::nextAfter(int second) const
{
    std::optional<qsizetype> next;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const int start = records.at(i).start;
        if (start > second && (!next || start < records.at(*next).start))
            next = i;
    }
    return next;
}
