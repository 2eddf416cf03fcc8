#pragma once

#include "platform/monotonicclock.h"
#include "speechtasks/loopspeechscheduler.h"
#include "speechtasks/speechcontentfiles.h"
#include "speechtasks/speechscheduletarget.h"
#include "speechtasks/timedspeechscheduler.h"

#include <memory>

class QTimer;
class SongsSinceSpeech;
class SpeechTaskLists;
class TTSAppMain;

// What the speech schedulers ask of the rest of the station.
class SpeechSchedulingTarget {
public:
    virtual ~SpeechSchedulingTarget() = default;
    // 播音任务 is ticked.
    virtual bool speechOn() const = 0;
    // The console's status panels 2 to 5.
    virtual QString statusPanel(int panel) const = 0;
    // Status panel 3.
    virtual void setSpeechPanel(const QString &text) = 0;
    // The main play list's next item, faded in.
    virtual void nextSong() = 0;
    // Rebuilds the task grid and today's list; fromMidnight: a new day's
    // list, none of whose rows has passed yet.
    virtual void rebuildSpeechDay(bool fromMidnight) = 0;
};

// The timed and loop speech schedulers on their timers tmrTTScheck (the
// timed check, every 10 s), tmrDelay (the dispatcher, every 3 s) and tmrNow
// (the speech clock, every second), all running from the start, and what
// they do to the windows:
// iniToSpeek loads a task into the voice console and speaks it, rows are
// marked on the waiting list, and the texts go to Label15 and status
// panel 3.
class SpeechScheduling final : public SpeechScheduleTarget {
public:
    // All must outlive this object.
    SpeechScheduling(TTSAppMain &speech, SpeechTaskLists &lists, SongsSinceSpeech &songs,
                     SpeechSchedulingTarget &station);
    ~SpeechScheduling() override;

    // tmrTTScheck: off while speech tasks are off and outside the working day.
    void startTimedCheck();
    void stopTimedCheck();
    bool timedCheckRunning() const;

    // Call after every rebuild of today's list.
    void listRebuilt();
    // The hourly time announcement counts the delay loop's seconds anew.
    void resetDelayLoop() { m_loop.resetDelayLoop(); }
    // Today's waiting list holds a due row whose wait window is still open.
    bool dueRowOpen() const;

    Start iniToSpeek(const WaitingRow &row) override;
    void WL_CellForeColor(int intRowVal, WaitingRow::State state) override;
    void setWaitingStatus(const QString &text) override;
    void setSpeechPanel(const QString &text) override;
    void log(const QString &line) override;
    void nextSong() override;

    // The Timer events of tmrTTScheck, tmrDelay and tmrNow.
    void tmrTTScheck_Timer();
    void tmrDelay_Timer();
    void tmrNow_Timer();

private:
    LoopSpeechScheduler::Mode mode() const;
    bool speechOn() const;

    TTSAppMain &m_speech;
    SpeechTaskLists &m_lists;
    SpeechSchedulingTarget &m_station;
    SpeechContentFiles m_contents;
    SteadyClock m_clock;
    TimedSpeechScheduler m_timed;
    LoopSpeechScheduler m_loop;
    std::unique_ptr<QTimer> tmrTTScheck;
    std::unique_ptr<QTimer> tmrDelay;
    std::unique_ptr<QTimer> tmrNow;
};
