#pragma once

#include "speechtasks/speechscheduletarget.h"

#include <QHash>
#include <QStringList>

#include <functional>

// The speech window as the schedulers see it: rows are marked on the list
// itself, speeches and texts are recorded, and a task name can be given the
// answer its iniToSpeek returns.
class FakeScheduleTarget final : public SpeechScheduleTarget {
public:
    explicit FakeScheduleTarget(TodaySpeechList &list)
        : m_list(list)
    {
    }

    Start iniToSpeek(const WaitingRow &row) override
    {
        const Start start = answers.value(row.occurrence.name, Start::Started);
        if (start == Start::Started)
            spoken.append(row.occurrence.name + QLatin1Char('@') + SpeechTask::timeText(row.occurrence.second));
        if (onSpeak && start == Start::Started)
            onSpeak(row);
        return start;
    }
    void WL_CellForeColor(int intRowVal, WaitingRow::State state) override
    {
        m_list.WL_CellForeColor(intRowVal, state);
        if (onMark)
            onMark(m_list.rows()[size_t(intRowVal - 1)]);
    }
    void setWaitingStatus(const QString &text) override { waitingStatus = text; }
    void setSpeechPanel(const QString &text) override { panel = text; }
    void log(const QString &line) override { logLines.append(line); }
    void nextSong() override { ++nextSongs; }

    // The state of the first row of a name at a time "HH:mm:ss".
    WaitingRow::State stateOf(const QString &name, const QString &time) const
    {
        for (const WaitingRow &row : m_list.rows())
            if (row.occurrence.name == name && SpeechTask::timeText(row.occurrence.second) == time)
                return row.state;
        return WaitingRow::State::Waiting;
    }

    QHash<QString, Start> answers;
    std::function<void(const WaitingRow &)> onSpeak;
    std::function<void(const WaitingRow &)> onMark;
    QStringList spoken; // "name@HH:mm:ss"
    QString waitingStatus;
    QString panel;
    QStringList logLines;
    int nextSongs = 0;

private:
    TodaySpeechList &m_list;
};
