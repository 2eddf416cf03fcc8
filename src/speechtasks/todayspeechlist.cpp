/*
 * Turns the speech tasks into one day's waiting list. build passes over the tasks that runsOn
 * rejects, has occurrencesOf walk the times of the others, and adds a record and a row for each
 * occurrence. The records stay in task order, while the rows are sorted by time and then numbered,
 * so a row's number is its position plus one. setStatus comes last, because it counts the finished
 * rows and may empty both lists again through WHF_flag.
 */
#include "speechtasks/todayspeechlist.h"

#include <algorithm>

namespace {
// TTS_Week holds these characters, Monday first.
constexpr QStringView weekdayCharacters = u"一二三四五六日";
} // namespace

QString WaitingRow::stateText(State state)
{
    switch (state) {
    case State::Waiting: return QStringLiteral("待播");
    case State::Delayed: return QStringLiteral("延播");
    case State::Spoken: return QStringLiteral("已播");
    case State::Expired: return QStringLiteral("超时");
    }
    return {};
}

qint32 WaitingRow::stateColour(State state)
{
    switch (state) {
    case State::Waiting: return 0x000000;
    case State::Delayed: return 0xFF0000; // blue
    case State::Spoken:
    case State::Expired: return qint32(0x8000000Cu); // the application workspace's system colour
    }
    return 0;
}

namespace {
// The texts of a task that the listing reads as times and dates, read once.
struct TaskTimes {
    std::optional<int> start;
    std::optional<int> end;
    std::optional<QDate> first;
    std::optional<QDate> last;

    static TaskTimes of(const SpeechTask &task)
    {
        return {task.startSecond(), task.endSecond(), task.firstDate(), task.lastDate()};
    }
    bool readable() const { return start && end && first && last; }
};

bool runsOn(const SpeechTask &task, const TaskTimes &times, const SpeechDay &day)
{
    if (!day.speechOn || !day.clockOn || !task.isOn())
        return false;
    // The readable test has to come first, since this line and the date test below dereference the
    // optionals. A task whose end equals now is already over.
    if (!times.readable() || *times.end <= day.now)
        return false;
    const int weekday = day.date.dayOfWeek();
    // An invalid date has weekday 0, which would index before the first character; Monday is 1 and
    // reads index 0.
    if (weekday < 1 || !task.value(SpeechTask::Week).contains(weekdayCharacters.at(weekday - 1)))
        return false;
    return *times.first <= day.date && day.date <= *times.last;
}

std::vector<int> occurrencesOf(const SpeechTask &task, const TaskTimes &times, const SpeechDay &day)
{
    std::vector<int> found;
    if (!times.start || !times.end)
        return found;
    // Whole minutes; seconds may count past midnight, so no step wraps into
    // the early morning, and the end stops the walk.
    const int step = std::max(task.intervalMinutes(), 0) * 60;
    // A start of 08:00 (28800), an interval of 30 minutes and an end of 09:30 (34200) give 30600,
    // 32400 and 34200: the start itself is left out and the end is included.
    for (qint64 t = qint64(*times.start) + step; t <= *times.end; t += step) {
        const bool inPeriod = !day.workTimeOn || (day.workStart - 60 <= t && t <= day.workEnd);
        if (t >= day.now && inPeriod)
            found.push_back(int(t));
        // A step of 0 would never move t, so the start is tested once and the walk ends.
        if (step == 0)
            break;
    }
    return found;
}
} // namespace

bool TodaySpeechList::runsToday(const SpeechTask &task, const SpeechDay &day)
{
    return runsOn(task, TaskTimes::of(task), day);
}

std::vector<int> TodaySpeechList::occurrences(const SpeechTask &task, const SpeechDay &day)
{
    return occurrencesOf(task, TaskTimes::of(task), day);
}

TodaySpeechList TodaySpeechList::build(const QList<SpeechTask> &tasks, const SpeechDay &day,
                                       const ContentReader &contentOf)
{
    TodaySpeechList list;
    list.m_date = day.date;
    for (const SpeechTask &task : tasks) {
        if (list.m_full)
            break;
        if (!task.isOn())
            continue;
        const TaskTimes times = TaskTimes::of(task);
        // An unreadable task is only logged here; runsOn below is what drops it.
        if (!times.readable())
            list.m_log.append(
                QStringLiteral("播音任务「%1」的时间或日期无法读取，不列入今天的待播列表").arg(task.name()));
        if (!runsOn(task, times, day))
            continue;
        const std::vector<int> seconds = occurrencesOf(task, times, day);
        if (seconds.empty())
            continue;
        // The content is fetched once per task, and only when there is a time to list; the task's
        // rows share it.
        const std::optional<QString> content = contentOf(task.name());
        if (!content)
            list.m_log.append(
                QStringLiteral("播音任务名称「%1」不能用作文件名，列出但不播音").arg(task.value(SpeechTask::Name)));
        for (const int second : seconds) {
            // The limit is tested before adding, so exactly 2999 occurrences leave m_full false
            // and the 3000th sets it; the outer loop then stops at its next task.
            if (int(list.m_rows.size()) >= MaxRows) {
                list.m_full = true;
                break;
            }
            const TodaySpeechRecord record{task.section, task.name(), second};
            list.m_records.push_back(record);
            list.m_rows.push_back(WaitingRow{int(list.m_rows.size()) + 1, record, content.value_or(QString()),
                                             task.value(SpeechTask::Delay), task.value(SpeechTask::Frequency),
                                             WaitingRow::State::Waiting, content.has_value()});
        }
    }
    // The sort must be stable: rows of the same second stay in the order they were added, which is
    // task order.
    std::stable_sort(list.m_rows.begin(), list.m_rows.end(), [](const WaitingRow &a, const WaitingRow &b) {
        return a.occurrence.second < b.occurrence.second;
    });
    list.updataListLndex();
    list.setStatus(day);
    return list;
}

void TodaySpeechList::setStatus(const SpeechDay &day)
{
    m_enabled = true;
    // A stopped clock is reported ahead of switched-off speech, and m_enabled then stays true.
    if (!day.clockOn) {
        WHF_flag(QStringLiteral("不在工作时段内"));
    } else if (day.speechOn && m_rows.empty()) {
        WHF_flag(QStringLiteral("今天没有待播任务"));
    } else if (!day.speechOn) {
        WHF_flag(QStringLiteral("未开启播音功能"));
        m_enabled = false;
    } else {
        m_status = QStringLiteral("（待播任务:%1条）").arg(m_rows.size());
    }
}

QString TodaySpeechList::rowLimitText()
{
    return QStringLiteral("不能超出%1条").arg(MaxRows + 1);
}

void TodaySpeechList::updataListLndex()
{
    for (size_t r = 0; r < m_rows.size(); ++r)
        m_rows[r].number = int(r) + 1;
}

void TodaySpeechList::WHF_flag(const QString &strCap)
{
    // m_date, m_full and m_log are kept, so an emptied list still tells which day it was built
    // for.
    m_status = strCap;
    m_rows.clear();
    m_records.clear();
}

bool TodaySpeechList::WL_CellForeColor(int intRowVal, WaitingRow::State state)
{
    if (intRowVal < 1 || intRowVal > int(m_rows.size()))
        return false;
    m_rows[size_t(intRowVal - 1)].state = state;
    return true;
}
