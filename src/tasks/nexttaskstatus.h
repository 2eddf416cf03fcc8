#pragma once

#include "tasks/todaytasks.h"

#include <QString>
#include <QTime>

#include <optional>

struct NextTaskInput {
    QTime now;
    bool workTimeOn = false;
    QTime workStart;
    QTime workEnd;
    bool closeComputerOn = false;
    QTime closeTime;
    const TodayTasks *today = nullptr; // today's records; none when unset
};

// What one next-task tick shows and does.
struct NextTaskView {
    std::optional<QString> mediaStatus; // panel 2; unset: keep its text
    QString shutdownStatus;             // panel 4
    QString workPeriodStatus;           // panel 5
    bool startFadeOut = false;          // fade-out on, fade-in off
    bool stopSlideSwitching = false;    // the picture show's slide clock off
};

// The next-task status tick: finds the earliest task still to come today
// (the first of equal starts) by a search over the records sorted by start,
// so a tick costs the same with one task or twenty thousand, and decides the
// status texts, the fade-out before that task and the end of the slide
// switching just before it.
class NextTaskStatus {
public:
    // Every load of the task list forgets the next task.
    void resetNextTask();

    NextTaskView tick(const NextTaskInput &input);

    // The next task's start; none when no task is still to come today.
    std::optional<QTime> nextTaskStart() const { return m_nextStart; }
    QString nextTaskName() const { return m_nextName; }

private:
    std::optional<QTime> m_nextStart;
    QString m_nextName;
    QTime m_fadedFor; // the start whose fade-out has been started
};

// "工作时段 08:00-22:00" or "工作时段为24小时".
QString workPeriodStatusText(bool workTimeOn, QTime start, QTime end);
// "关机 23:58" or "未启用定时关机".
QString shutdownStatusText(bool closeComputerOn, QTime closeTime);
