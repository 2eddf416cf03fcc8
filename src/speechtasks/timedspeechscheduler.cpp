#include "speechtasks/timedspeechscheduler.h"

#include "speechtasks/speechscheduletarget.h"

#include <QTime>

#include <cmath>

namespace {
constexpr int DaySeconds = 86400;
} // namespace

TimedSpeechScheduler::TimedSpeechScheduler(const TodaySpeechList &list, SpeechScheduleTarget &target,
                                           Rebuild getTTS_ini)
    : m_list(list),
      m_target(target),
      m_getTTS_ini(std::move(getTTS_ini))
{
}

int TimedSpeechScheduler::listSecond(const TodaySpeechList &list, const QDateTime &now)
{
    const int second = now.time().msecsSinceStartOfDay() / 1000;
    if (!list.date().isValid())
        return second;
    return int(list.date().daysTo(now.date())) * DaySeconds + second;
}

int TimedSpeechScheduler::windowEnd(const WaitingRow &row)
{
    // TTS_Delay is whole minutes 0 to 120 as the editor stores it; a text
    // that is no number gives no delay, so the row still closes.
    bool ok = false;
    const double delay = row.delay.trimmed().toDouble(&ok);
    const int minutes = ok && delay > 0 ? int(std::lround(std::min(delay, 1440.0))) : 0;
    return row.occurrence.second + 60 * (1 + minutes);
}

void TimedSpeechScheduler::tmrTTScheck(const QDateTime &now, bool timedMode, bool speechOn)
{
    const bool marking = timedMode && speechOn;
    if (m_list.date().isValid() && now.date() != m_list.date()) {
        // The old day's last minutes are handled first, so a row of 23:59
        // is due and kept until its window closes.
        if (marking)
            handleMinutes(now);
        // A clock set back to an earlier day gets that day's list at once.
        if (now.date() > m_list.date() && openDueRowLeft(now))
            return;
        m_getTTS_ini(now.date() > m_list.date());
        listRebuilt(now);
    }
    if (marking)
        handleMinutes(now);
    else
        m_lastMinute = listSecond(now) / 60;
}

void TimedSpeechScheduler::listRebuilt(const QDateTime &now)
{
    if (m_list.date() != m_listDate) {
        // A new day: its minutes from midnight on are still to handle.
        m_listDate = m_list.date();
        m_lastMinute = -1;
        return;
    }
    const int current = listSecond(now) / 60;
    m_lastMinute = m_lastMinute ? std::min(*m_lastMinute, current - 1) : current - 1;
}

void TimedSpeechScheduler::handleMinutes(const QDateTime &now)
{
    const int current = listSecond(now) / 60;
    const int first = m_lastMinute ? *m_lastMinute + 1 : current;
    for (int minute = first; minute <= current; ++minute) {
        for (const TodaySpeechRecord &record : m_list.records()) {
            if (record.second / 60 == minute)
                TTSstats(WaitingRow::State::Delayed, minute, record.name, record.task);
        }
    }
    // A clock set back waits until it passes the last handled minute again.
    if (current >= first)
        m_lastMinute = current;
}

bool TimedSpeechScheduler::TTSstats(WaitingRow::State strStats, int minute, const QString &strWtName, int strindex)
{
    for (const WaitingRow &row : m_list.rows()) {
        // Only a waiting row is marked: no occurrence becomes due twice.
        if (row.state == WaitingRow::State::Waiting && row.occurrence.task == strindex &&
            row.occurrence.name == strWtName && row.occurrence.second / 60 == minute) {
            m_target.WL_CellForeColor(row.number, strStats);
            return true;
        }
    }
    return false;
}

void TimedSpeechScheduler::tmrDelay(const QDateTime &now, bool mayStart, bool marking)
{
    // The day's rebuild is the checker's; a list of another day is left alone.
    if (marking && now.date() == m_list.date())
        handleMinutes(now);
    if (mayStart && !m_list.rows().empty())
        findDelayTask(now);
}

void TimedSpeechScheduler::findDelayTask(const QDateTime &now)
{
    const int second = listSecond(now);
    const int rowCount = int(m_list.rows().size());
    for (int i = 0; i < rowCount; ++i) {
        const WaitingRow row = m_list.rows()[size_t(i)];
        if (row.state != WaitingRow::State::Delayed)
            continue;
        const int end = windowEnd(row);
        if (end < second) {
            m_target.WL_CellForeColor(row.number, WaitingRow::State::Expired);
            continue;
        }
        // Spoken from its own second on, so the dispatcher's next tick after
        // that second starts it (not one tick later).
        if (row.occurrence.second > second || second >= end)
            continue;
        const SpeechScheduleTarget::Start start =
            row.speakable ? m_target.iniToSpeek(row) : SpeechScheduleTarget::Start::Unspeakable;
        if (start != SpeechScheduleTarget::Start::Started) {
            // Trying again cannot help: a mended task rebuilds the list. The
            // next due row may speak in its place.
            m_target.log(notSpokenText(row, start == SpeechScheduleTarget::Start::Failed));
            m_target.WL_CellForeColor(row.number, WaitingRow::State::Expired);
            continue;
        }
        m_target.WL_CellForeColor(row.number, WaitingRow::State::Spoken);
        m_target.setWaitingStatus(waitingText(rowCount - 1 - i));
        m_target.setSpeechPanel(spokenPanelText(row));
        return;
    }
}

bool TimedSpeechScheduler::dueRowOpen(const QDateTime &now) const
{
    const int second = listSecond(now);
    for (const WaitingRow &row : m_list.rows()) {
        if (row.state == WaitingRow::State::Delayed && row.occurrence.second / 60 <= second / 60 &&
            second < windowEnd(row))
            return true;
    }
    return false;
}

bool TimedSpeechScheduler::openDueRowLeft(const QDateTime &now) const
{
    const int second = listSecond(now);
    for (const WaitingRow &row : m_list.rows()) {
        if (row.state == WaitingRow::State::Delayed && second < windowEnd(row))
            return true;
    }
    return false;
}

QString TimedSpeechScheduler::wordCountText(const QString &text)
{
    return QStringLiteral(" 字数:%1").arg(text.size());
}

QString TimedSpeechScheduler::clockText(int second)
{
    return QTime::fromMSecsSinceStartOfDay((second % DaySeconds) * 1000).toString(QStringLiteral("HH:mm"));
}

QString TimedSpeechScheduler::spokenPanelText(const WaitingRow &row)
{
    return QStringLiteral("播音任务 %1,%2").arg(clockText(row.occurrence.second), row.occurrence.name);
}

QString TimedSpeechScheduler::waitingText(int rowsBelow)
{
    return QStringLiteral("（待播任务:%1条）").arg(rowsBelow);
}

QString TimedSpeechScheduler::notSpokenText(const WaitingRow &row, bool failed)
{
    const QString why =
        failed ? QStringLiteral("的语速或音量无法读取") : QStringLiteral("的内容文件缺失、为空或无法读取");
    return QStringLiteral("播音任务「%1」（%2）%3，不播音，记为超时")
        .arg(row.occurrence.name, SpeechTask::timeText(row.occurrence.second), why);
}
