#include "tasks/nexttaskstatus.h"

namespace {
QTime wholeSecond(QTime t)
{
    return QTime(t.hour(), t.minute(), t.second());
}

QTime parseStart(const QString &text)
{
    return QTime::fromString(text.trimmed(), QStringLiteral("H:m:s"));
}
} // namespace

void NextTaskStatus::resetNextTask()
{
    m_nextStart.reset();
    m_nextName.clear();
    m_fadedFor = QTime();
}

NextTaskView NextTaskStatus::tick(const NextTaskInput &input)
{
    NextTaskView view;
    const QTime now = wholeSecond(input.now);
    const bool inside = !input.workTimeOn || (input.workStart <= now && now <= input.workEnd);
    if (!inside) {
        view.mediaStatus = QStringLiteral("不在工作时段内");
    } else {
        for (const TodayTaskTimes &task : input.tasks) {
            const QTime start = parseStart(task.start);
            if (!start.isValid())
                continue;
            if (start > now && (!m_nextStart || start < *m_nextStart)) {
                m_nextStart = start;
                m_nextName = task.name;
            }
            if (!m_nextStart || *m_nextStart <= now) {
                m_nextStart.reset();
                view.mediaStatus = QStringLiteral("影音定时节目今天已经播完");
                continue;
            }
            view.mediaStatus = QStringLiteral("稍后影音任务 ") + m_nextStart->toString(QStringLiteral("HH:mm:ss"))
                               + QLatin1Char(',') + m_nextName.trimmed();
            const int secondsToStart = now.secsTo(*m_nextStart);
            // Any tick in the last six seconds starts the fade once, so a late
            // tick never loses it.
            if (secondsToStart <= 6 && m_fadedFor != *m_nextStart) {
                m_fadedFor = *m_nextStart;
                view.startFadeOut = true;
            }
            if (secondsToStart < 6)
                view.stopSlideSwitching = true;
        }
    }
    view.workPeriodStatus = workPeriodStatusText(input.workTimeOn, input.workStart, input.workEnd);
    view.shutdownStatus = shutdownStatusText(input.closeComputerOn, input.closeTime);
    return view;
}

QString workPeriodStatusText(bool workTimeOn, QTime start, QTime end)
{
    if (!workTimeOn)
        return QStringLiteral("工作时段为24小时");
    return QStringLiteral("工作时段 ") + start.toString(QStringLiteral("HH:mm")) + QLatin1Char('-')
           + end.toString(QStringLiteral("HH:mm"));
}

QString shutdownStatusText(bool closeComputerOn, QTime closeTime)
{
    if (!closeComputerOn)
        return QStringLiteral("未启用定时关机");
    return QStringLiteral("关机 ") + closeTime.toString(QStringLiteral("HH:mm"));
}
