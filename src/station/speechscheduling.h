#pragma once

#include "platform/monotonicclock.h"
#include "speechtasks/loopspeechscheduler.h"
#include "speechtasks/speechcontentfiles.h"
#include "speechtasks/speechscheduletarget.h"
#include "speechtasks/timedspeechscheduler.h"

#include <functional>

class SpeechTaskLists;
class TTSAppMain;

// The timed and loop speech schedulers on the speech window's timers
// tmrTTScheck, tmrDelay and tmrNow, and what they do to the windows:
// iniToSpeek loads a task into the voice console and speaks it, rows are
// marked on the waiting list, and the texts go to Label15 and status
// panel 3.
class SpeechScheduling final : public SpeechScheduleTarget {
public:
    struct Links {
        std::function<bool()> speechOn;                         // 播音任务 is ticked
        std::function<QString(int panel)> statusPanel;          // the console's status panels 2 to 5
        std::function<void(const QString &text)> setSpeechPanel; // status panel 3
        std::function<void()> nextSong;                          // the main play list's next item, faded in
        // Rebuilds the task grid and today's list; fromMidnight: a new day's
        // list, none of whose rows has passed yet.
        std::function<void(bool fromMidnight)> rebuild;
    };

    // Both must outlive this object.
    SpeechScheduling(TTSAppMain &speech, SpeechTaskLists &lists, Links links);

    // Call after every rebuild of today's list.
    void listRebuilt();
    // The hourly time announcement counts the delay loop's seconds anew.
    void resetDelayLoop() { m_loop.resetDelayLoop(); }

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
    Links m_links;
    SpeechContentFiles m_contents;
    SteadyClock m_clock;
    TimedSpeechScheduler m_timed;
    LoopSpeechScheduler m_loop;
};
