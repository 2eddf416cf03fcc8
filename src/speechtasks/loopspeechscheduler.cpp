/*
 * Turns the ticks of the speech clock into loop speeches. Each tick checks whether enough songs or
 * enough idle time have passed, and a due tick makes one step through today's list that starts at
 * most one speech. Row states are read from the list but changed through the target, and the song
 * count is shared with its other users by reference.
 */
#include "speechtasks/loopspeechscheduler.h"

#include "common/songssincespeech.h"
#include "platform/monotonicclock.h"
#include "speechtasks/speechscheduletarget.h"
#include "speechtasks/timedspeechscheduler.h"

#include <algorithm>

namespace {
constexpr qint64 TickMs = 1000;
} // namespace

LoopSpeechScheduler::LoopSpeechScheduler(const TodaySpeechList &list, SpeechScheduleTarget &target,
                                         MonotonicClock &clock, SongsSinceSpeech &songs)
    : m_list(list),
      m_target(target),
      m_clock(clock),
      m_songs(songs)
{
}

void LoopSpeechScheduler::tmrNow(const QDateTime &now, const Controls &c)
{
    loopTTS(now, c);
    // Ticks count in each mode, with speech on or off. When no row lies ahead the panel keeps its
    // text.
    if (++m_ticks < StatusTicks)
        return;
    m_ticks = 0;
    if (const std::optional<QString> text = laterSpeechText(now, c.mode != Timed))
        m_target.setSpeechPanel(*text);
}

void LoopSpeechScheduler::loopTTS(const QDateTime &now, const Controls &c)
{
    if (!c.speechOn || c.mode == Timed) {
        // Without this reset, time spent outside delay-loop mode would count as idle on the way
        // back. m_idleMs itself stays, so the count resumes where it stopped.
        m_lastTickMs.reset();
        return;
    }
    // A busy tick falls through to the song part below, where busy bars both a speech and the next
    // song.
    if (c.mode == DelayLoop) {
        countIdle(c.busy);
        if (!c.busy) {
            // Whole seconds count: with 300 set, 299999 ms is 299 and still waits. The count
            // restarts before the step, so a step that finds no row also waits a full interval.
            if (c.seconds > delayLoopSeconds())
                return;
            m_idleMs = 0;
            speakStep(now);
            return;
        }
    } else {
        m_lastTickMs.reset();
    }

    // The second half of a song change: a due speech calls moveOnFirst instead of restarting the
    // count, and once no speech is busy the play list goes on here. Returning keeps a new speech
    // out of the same tick.
    if (c.changeSong && m_songs.movingOnFirst() && !c.busy) {
        m_target.nextSong();
        m_songs.restart();
        return;
    }
    const bool songsReached = m_songs.count() >= c.songs;
    if (!songsReached || c.busy) {
        // While a speech is busy a counter at or above N drops back to N - 1.
        if (songsReached)
            m_songs.stepBack();
        return;
    }
    if (c.changeSong)
        m_songs.moveOnFirst();
    else
        m_songs.restart();
    speakStep(now);
}

// Busy ticks add nothing but are remembered. Idle ticks at 10000 and 13500 ms add 3500; a busy
// tick at 10000 followed by an idle one at 13500 adds 1000. The first tick after a reset only sets
// the starting point.
void LoopSpeechScheduler::countIdle(bool busy)
{
    const qint64 nowMs = m_clock.elapsedMs();
    if (!busy && m_lastTickMs) {
        // Time since the previous tick counts whole when that tick was idle
        // too; after a busy tick at most one tick's worth, since the speech
        // ended somewhere in between.
        const qint64 elapsed = nowMs - *m_lastTickMs;
        m_idleMs += m_lastTickBusy ? std::min(elapsed, TickMs) : elapsed;
    }
    m_lastTickMs = nowMs;
    m_lastTickBusy = busy;
}

void LoopSpeechScheduler::speakStep(const QDateTime &now)
{
    const int second = TimedSpeechScheduler::listSecond(m_list, now);
    const int rowCount = int(m_list.rows().size());
    for (int i = 0; i < rowCount; ++i) {
        // A copy, so the row's name and number stay usable whatever the target's calls do to the
        // list.
        const WaitingRow row = m_list.rows()[size_t(i)];
        if (row.state != WaitingRow::State::Waiting)
            continue;
        // A row due in this very second is still spoken; only earlier ones expire.
        if (row.occurrence.second < second) {
            m_target.WL_CellForeColor(row.number, WaitingRow::State::Expired);
            continue;
        }
        const SpeechScheduleTarget::Start start =
            row.speakable ? m_target.iniToSpeek(row) : SpeechScheduleTarget::Start::Unspeakable;
        // Last by position in the list, not the last waiting row. A last row that cannot be spoken
        // also ends the round.
        const bool last = i == rowCount - 1;
        if (start != SpeechScheduleTarget::Start::Started) {
            // Nothing of this row can be spoken: it ends like a passed row
            // and the step goes on with the next one.
            m_target.log(TimedSpeechScheduler::notSpokenText(row, start == SpeechScheduleTarget::Start::Failed));
            m_target.WL_CellForeColor(row.number, WaitingRow::State::Expired);
            if (!last)
                continue;
        } else {
            m_target.WL_CellForeColor(row.number, WaitingRow::State::Spoken);
            m_target.setSpeechPanel(QStringLiteral("播音任务:%1").arg(row.occurrence.name));
            m_target.setWaitingStatus(TimedSpeechScheduler::waitingText(rowCount - 1 - i));
        }
        if (last) {
            // The day's last row: every row still ahead waits again.
            for (const WaitingRow &again : m_list.rows()) {
                if (again.occurrence.second >= second)
                    m_target.WL_CellForeColor(again.number, WaitingRow::State::Waiting);
            }
        }
        return;
    }
}

std::optional<QString> LoopSpeechScheduler::laterSpeechText(const QDateTime &now, bool loopMode) const
{
    const int second = TimedSpeechScheduler::listSecond(m_list, now);
    for (const WaitingRow &row : m_list.rows()) {
        if (row.occurrence.second > second && (!loopMode || row.state == WaitingRow::State::Waiting))
            return QStringLiteral("稍后播音任务 %1,%2")
                .arg(TimedSpeechScheduler::clockText(row.occurrence.second), row.occurrence.name);
    }
    return std::nullopt;
}
