#pragma once

#include "speechtasks/speechtask.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// What the build of today's list reads of the other windows, at its start.
struct SpeechDay {
    bool speechOn = false;   // 播音任务 is ticked
    bool clockOn = false;    // the media task clock runs: a play day inside the working period
    QDate date;              // today
    int now = 0;             // seconds since midnight
    bool workTimeOn = false; // 工作时段 is ticked
    int workStart = 0;       // seconds since midnight
    int workEnd = 0;
};

// One listed occurrence of today: an element of todaySpeechTimes.
struct TodaySpeechRecord {
    int task = 0;   // the task's section number in 【TTS】.ini
    QString name;   // TTS_Name
    int second = 0; // the occurrence, seconds since midnight
};

// A row of the waiting list.
struct WaitingRow {
    enum class State { Waiting, Delayed, Spoken, Expired }; // 待播, 延播, 已播, 超时

    int number = 0; // column 0: the row's position after updataListLndex
    TodaySpeechRecord occurrence;
    QString content;   // the task's content file
    QString delay;     // TTS_Delay
    QString frequency; // TTS_Frequency
    State state = State::Waiting;
    bool speakable = true; // false when the stored name failed the name test

    static QString stateText(State state);
    // The state's text colour as a stored colour (BGR or a system colour).
    static qint32 stateColour(State state);
};

// Today's waiting list and todaySpeechTimes, rebuilt whole by each load of
// the speech task file.
class TodaySpeechList {
public:
    // Rows to fill: the list holds at most this many occurrences.
    static constexpr int MaxRows = 2999;

    // The task's content text; nullopt when its name fails the name test.
    using ContentReader = std::function<std::optional<QString>(const QString &name)>;

    // Lists the occurrences of the tasks that run today, in task order, up to
    // MaxRows; sorts the rows by time, numbers them and sets the status.
    static TodaySpeechList build(const QList<SpeechTask> &tasks, const SpeechDay &day, const ContentReader &contentOf);

    // The task runs today: speech and the task clock on, the task on, its
    // end later than now, today's weekday in TTS_Week and today in its dates.
    static bool runsToday(const SpeechTask &task, const SpeechDay &day);
    // The seconds of the task's occurrences still to come today and inside
    // the working period (its start one minute early), in time order. With an
    // interval of n > 0 minutes the first is the start plus n minutes and the
    // last is at most TTS_TimeEnd; with n <= 0 it is the start alone.
    static std::vector<int> occurrences(const SpeechTask &task, const SpeechDay &day);

    // The date of the build; a list of another day is out of date.
    QDate date() const { return m_date; }
    // todaySpeechTimes: the occurrences in task order, and within a task in time order.
    const std::vector<TodaySpeechRecord> &records() const { return m_records; }
    // The waiting list, by time; equal times in task order.
    const std::vector<WaitingRow> &rows() const { return m_rows; }
    // A task needed a row beyond MaxRows: lblMaxRowsTips shows rowLimitText().
    bool full() const { return m_full; }
    static QString rowLimitText();
    // Label15 and whether the list takes clicks.
    QString status() const { return m_status; }
    bool enabled() const { return m_enabled; }
    // Why tasks were listed without content or left out.
    const QStringList &log() const { return m_log; }

    // Renumbers column 0 by position from 1.
    void updataListLndex();
    // Empties the list and its records and shows strCap as its status.
    void WHF_flag(const QString &strCap);
    // Sets the state of the row numbered intRowVal; false (nothing changed)
    // for 0 or a number no row holds.
    bool WL_CellForeColor(int intRowVal, WaitingRow::State state);

private:
    void setStatus(const SpeechDay &day);

    QDate m_date;
    std::vector<TodaySpeechRecord> m_records;
    std::vector<WaitingRow> m_rows;
    bool m_full = false;
    QString m_status = QStringLiteral("（今天待播任务：0条）");
    bool m_enabled = true;
    QStringList m_log;
};
