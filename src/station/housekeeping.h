#pragma once

#include "tasks/housekeepingtick.h"
#include "tasks/nexttaskstatus.h"

#include <QObject>

#include <array>

class MainForm1;
class OptionPage;
class PlaybackStation;
class SecondTimer;
class ShutdownService;
class TTSAppMain;

// What the housekeeping ticks ask of the rest of the station.
class HousekeepingLinks {
public:
    virtual ~HousekeepingLinks() = default;

    // The speech window, loaded on first use.
    virtual TTSAppMain &speechWindow() = 0;
    // A new date: the day gate re-evaluates today, then the task list
    // rebuilds today's records.
    virtual void renewDay() = 0;
    // Today's media task records.
    virtual const TodayTasks &todayTasks() const = 0;
    // Whether the task clock runs, i.e. today is a play day.
    virtual bool taskClockRunning() const = 0;
    // The hourly time has been handed to the speech window.
    virtual void hourlyTimeAnnounced() = 0;
};

// The console's two status timers, both firing just after each second of the
// station's clock begins. The housekeeping tick Timer_LCD (from the
// console's making to the end, whether the day runs or not) runs the timed
// shutdown, the hourly time announcement, the short-name list, the foot
// labels, the clocks, the renewal of a new day and the progress of the
// playing medium. The next-task status tmrNextTask (while the day runs)
// shows the next task and fades the music out before it. Each tick reads the
// station's clock and the option page, asks its planner, and carries out
// what the planner decided in its order; a label is touched only when its
// text changes, so an idle tick costs nothing that grows with the tasks.
class Housekeeping : public QObject {
    Q_OBJECT
public:
    struct Parts {
        MainForm1 &console;
        OptionPage &options;
        PlaybackStation &playback;
        HousekeepingLinks &links;
        ShutdownService &shutdown;
    };

    // The status panels of the console's hidden status bar, which the foot
    // labels lbl_STB_tips(0..3) copy.
    enum Panel { MediaPanel = 2, SpeechPanel = 3, ShutdownPanel = 4, WorkPeriodPanel = 5 };

    // Timer_LCD runs from here on; tmrNextTask waits for the day's start.
    // The parts must outlive the housekeeping; the links are asked only from
    // the ticks on.
    explicit Housekeeping(Parts parts, QObject *parent = nullptr);

    void setStatusPanel(Panel panel, const QString &text);
    QString statusPanel(Panel panel) const;

    // The coming hourly announcement plays the prompt tone first.
    void setChimeTonePending(bool pending) { m_tick.setChimeTonePending(pending); }
    // Every load of the task list forgets the next task.
    void resetNextTask() { m_next.resetNextTask(); }
    // The day gate starts and stops the next-task status with the day.
    void startNextTaskTimer();
    void stopNextTaskTimer();

    // Starts the machine's shutdown with its one-minute countdown and asks
    // whether it shall go on; No cancels the countdown.
    void runclscpt();
    // Plays "TONE.wav" of the program folder in the speech window's
    // background player at the speech volume.
    void playBG();

    SecondTimer *Timer_LCD;
    SecondTimer *tmrNextTask;

public Q_SLOTS:
    void Timer_LCD_Timer();
    void tmrNextTask_Timer();

private:
    HousekeepingInput housekeepingInput();
    bool speechIdle();
    void announce(const QString &text);
    void showFootLabels(const QStringList &texts);
    void showProgress();

    Parts m_parts;
    HousekeepingTick m_tick;
    NextTaskStatus m_next;
    std::array<QString, 4> m_panels; // panels 2 to 5
    // Set when the play window starts a medium, cleared once the tick has
    // shown the medium's duration.
    bool m_mediaStarted = false;
};
