#pragma once

#include "speechtasks/todayspeechlist.h"

// Speech tasks and days as the tests and benchmarks of the speech list build them.
namespace SpeechTaskFixtures {

// A task that is on every day of 2026 to 2099, spoken twice with a delay of
// 3 minutes.
inline SpeechTask task(const QString &name, const QString &start, const QString &interval, const QString &end,
                       int section = 1)
{
    SpeechTask t;
    t.section = section;
    t.value(SpeechTask::Name) = name;
    t.value(SpeechTask::TimeStart) = start;
    t.value(SpeechTask::TimeEnd) = end;
    t.value(SpeechTask::DateStart) = QStringLiteral("2026-01-01");
    t.value(SpeechTask::DateEnd) = QStringLiteral("2099-12-31");
    t.value(SpeechTask::Week) = QStringLiteral("一二三四五六日");
    t.value(SpeechTask::Interval) = interval;
    t.value(SpeechTask::Frequency) = QStringLiteral("2");
    t.value(SpeechTask::Delay) = QStringLiteral("3");
    t.value(SpeechTask::Switch) = QStringLiteral("开");
    return t;
}

// Saturday 2026-12-19 at `now` (seconds since midnight): speech on, the task
// clock running, no working period.
inline SpeechDay saturdayAt(int now)
{
    SpeechDay d;
    d.speechOn = true;
    d.clockOn = true;
    d.date = QDate(2026, 12, 19);
    d.now = now;
    return d;
}

} // namespace SpeechTaskFixtures
