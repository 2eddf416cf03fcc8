/*
 * Works out the status texts and the run-up to the next task from the inputs of one tick, and
 * returns them as a view for the caller to apply. Between ticks it remembers the next task and the
 * start whose fade-out has begun.
 */
#include "tasks/nexttaskstatus.h"

#include "tasks/timeofday.h"

void NextTaskStatus::resetNextTask()
{
    m_nextStart.reset();
    m_nextName.clear();
    // A null time equals no task's start, so after a reload the fade-out can begin again for the
    // same start.
    m_fadedFor = QTime();
}

NextTaskView NextTaskStatus::tick(const NextTaskInput &input)
{
    NextTaskView view;
    // Milliseconds are dropped so that the whole last second counts as inside: 22:00:00.500 still
    // passes with an end of 22:00:00.
    const QTime now(input.now.hour(), input.now.minute(), input.now.second());
    const bool inside = !input.workTimeOn || (input.workStart <= now && now <= input.workEnd);
    // Outside the working period the remembered next task stays as it was. Inside it but without
    // records, mediaStatus stays unset and the panel keeps its text.
    if (!inside) {
        view.mediaStatus = QStringLiteral("不在工作时段内");
    } else if (input.today && !input.today->records.isEmpty()) {
        const std::optional<qsizetype> next = input.today->nextAfter(TimeOfDay::ofTime(now));
        if (!next) {
            resetNextTask();
            view.mediaStatus = QStringLiteral("影音定时节目今天已经播完");
        } else {
            const TodayTask &record = input.today->records.at(*next);
            m_nextStart = QTime(0, 0).addSecs(record.start);
            m_nextName = record.task.name;
            view.mediaStatus = QStringLiteral("稍后影音任务 ") + m_nextStart->toString(QStringLiteral("HH:mm:ss")) +
                               QLatin1Char(',') + m_nextName.trimmed();
            // For a start at 08:00:00, a tick at 07:59:54 gives 6 and begins the fade-out; one at
            // 07:59:55 gives 5 and stops the slides as well.
            const int secondsToStart = record.start - TimeOfDay::ofTime(now);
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
    return QStringLiteral("工作时段 ") + start.toString(QStringLiteral("HH:mm")) + QLatin1Char('-') +
           end.toString(QStringLiteral("HH:mm"));
}

QString shutdownStatusText(bool closeComputerOn, QTime closeTime)
{
    if (!closeComputerOn)
        return QStringLiteral("未启用定时关机");
    return QStringLiteral("关机 ") + closeTime.toString(QStringLiteral("HH:mm"));
}
