#pragma once

#include "tasks/handledseconds.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>

struct HousekeepingInput {
    QDateTime now;
    bool closeComputerOn = false; // 定时关机
    QTime closeTime;              // its picker, seconds included
    bool alarmTellOn = false;     // 整点报时
    bool speechIdle = false;      // SpeakBtn enabled and the after-speech control off
    bool taskClockRunning = false;
    bool workTimeOn = false;
    QTime workStart;
    QTime workEnd;
    QStringList panels; // status panels 2 to 5, in order
};

// What one housekeeping tick does, in the order the window carries it out:
// shutdown, tone, announcement, file-name list, foot labels, clocks, renewal.
struct HousekeepingActions {
    bool runShutdown = false; // runclscpt
    bool playTone = false;    // playBG
    QString announcement;     // non-empty: speak it as the hourly time
    QStringList footLabels;   // lbl_STB_tips(0..3)
    QString dateText;         // lblTimeNow(0)
    QString timeText;         // lblTimeNow(1) and the overlay clock
    bool renewDay = false;    // noPlayTime, IntiLoad(False), run_nettime
    QString logLine;          // non-empty: a note for the message log
};

// The housekeeping tick. The timed shutdown runs once for its second,
// however the timer falls and the clock moves: a second skipped by a late
// tick is caught up, one that daylight saving skips runs at the first second
// after, one it repeats runs once, and one passed in a longer gap is logged,
// not caught up. The midnight renewal runs once per date, the hourly
// announcement once per hour and date.
class HousekeepingTick {
public:
    static constexpr int FootLabelLength = 34;

    HousekeepingActions tick(const HousekeepingInput &input);

    // Whether the coming announcement still plays its tone first (start-up sets it).
    void setChimeTonePending(bool pending) { m_tonePending = pending; }
    bool chimeTonePending() const { return m_tonePending; }

private:
    bool shutdownDue(const HousekeepingInput &input, HousekeepingActions &actions);
    void planAnnouncement(const HousekeepingInput &input, HousekeepingActions &actions);

    HandledSeconds m_seconds;
    QDate m_renewedFor;
    QDate m_chimeDate;
    int m_chimeHour = -1;
    bool m_tonePending = true;
};

// "现在是北京时间,9:00整".
QString hourAnnouncementText(int hour);
