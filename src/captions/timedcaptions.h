#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One timed caption that is switched on: its item number (the grid row at
// the load), text, start and end "HH:mm:ss", and its switch.
struct captionTimedRecord {
    int number = 0;
    QString text;
    QString startTime;
    QString endTime;
    QString swicth;

    bool operator==(const captionTimedRecord &) const = default;
};

// The minute check of timed mode: which records start and when the caption
// started last ends. Each wall-clock minute is handled once, at the first
// check within it; minutes that a late check skipped (up to ten) are handled
// in order, so a start or end minute is never lost to a late tick.
class TimedCaptionCheck {
public:
    struct Event {
        enum Kind { Start, End } kind = Start;
        captionTimedRecord record; // the record started (Start only)
    };

    // What to do at now, in order. Records start in timed mode while the
    // 字幕任务 box is ticked, when switched "开" and their start "HH:mm" is
    // the minute's; the end of the caption started last follows the starts
    // of its minute, whatever the mode.
    QList<Event> check(const QDateTime &now, const QList<captionTimedRecord> &records, bool timedMode, bool captionsOn);

    // Forgets a pending end (loop or once mode took over).
    void clearPending();

    bool timedCaptionOn = false;
    QString captionEndTime;

private:
    void handleMinute(const QString &minute, const QList<captionTimedRecord> &records, bool startsAllowed,
                      QList<Event> &events);

    QDateTime m_lastMinute;
};
