#pragma once

#include "speechtasks/todayspeechlist.h"

#include <QDateTime>

#include <functional>
#include <optional>

class SpeechScheduleTarget;

// The timed-mode speech scheduler over today's waiting list. The checker
// (tmrTTScheck, every 10 s) marks the rows of each minute as due ("延播"):
// it remembers the last minute it handled and handles every minute since in
// order, so a minute on which no tick fell is handled late, and none twice.
// The dispatcher (tmrDelay, every 3 s) speaks the first due row whose wait
// window is open (from its own second up to W) while no speech is busy, and
// expires due rows whose window has closed. Times count in seconds from the
// midnight that began the list's day, so a window may reach past midnight.
class TimedSpeechScheduler {
public:
    // getTTS_ini rebuilds today's list; newDay: the list of a new date is
    // built from its midnight on.
    using Rebuild = std::function<void(bool newDay)>;

    TimedSpeechScheduler(const TodaySpeechList &list, SpeechScheduleTarget &target, Rebuild getTTS_ini);

    // The Timer event of tmrTTScheck. A list of another date is rebuilt
    // first, in every mode (a list of the day before once no row of it is
    // due with its window open); then, in timed mode with speech tasks on,
    // the minutes not handled yet are handled.
    void tmrTTScheck(const QDateTime &now, bool timedMode, bool speechOn);
    // Call after every rebuild of the list (by whoever asked for it):
    // handling goes on from the current minute, or from midnight for a list
    // of a new date. Calling it twice changes nothing.
    void listRebuilt(const QDateTime &now);

    // The Timer event of tmrDelay. marking (timed mode with speech tasks
    // on): the minutes not handled yet are handled first, so a row is
    // spoken within one dispatcher tick of its second, not only after the
    // checker's next tick. Then findDelayTask when the speech side may start
    // a speech (idle, or waiting for a hand-over).
    void tmrDelay(const QDateTime &now, bool mayStart, bool marking);
    void findDelayTask(const QDateTime &now);

    // Marks the first 待播 row of the task and name at the minute (minutes
    // from the list day's midnight) with strStats; false when none is.
    bool TTSstats(WaitingRow::State strStats, int minute, const QString &strWtName, int strindex);

    // A due row's wait window is open: the hand-over's test.
    bool dueRowOpen(const QDateTime &now) const;

    // now in seconds from the midnight of the list's day (past 86400 after it).
    static int listSecond(const TodaySpeechList &list, const QDateTime &now);
    // W of a row: its time plus one minute plus TTS_Delay minutes.
    static int windowEnd(const WaitingRow &row);

    // Label14: " 字数:" and the number of characters of MainTxtBox.
    static QString wordCountText(const QString &text);
    // Status panel 3 for a spoken row: "播音任务 hh:mm,name".
    static QString spokenPanelText(const WaitingRow &row);
    // Label15 with the rows left below the spoken one.
    static QString waitingText(int rowsBelow);
    // Seconds since midnight as "HH:mm".
    static QString clockText(int second);
    // The log line of a row that is not spoken: it has nothing to speak, or
    // (failed) its task's settings cannot be read.
    static QString notSpokenText(const WaitingRow &row, bool failed);

private:
    void handleMinutes(const QDateTime &now);
    int listSecond(const QDateTime &now) const { return listSecond(m_list, now); }
    bool openDueRowLeft(const QDateTime &now) const;

    const TodaySpeechList &m_list;
    SpeechScheduleTarget &m_target;
    Rebuild m_getTTS_ini;
    // The last handled minute, in minutes from the list day's midnight.
    std::optional<int> m_lastMinute;
    QDate m_listDate; // the date of the list the minutes count on
};
