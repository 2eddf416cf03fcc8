/*
 * Turns clock readings into start and end events for timed captions. The check method works out
 * which minutes are due and passes them to handleMinute in order, while the pending end time
 * carries over between calls.
 */
#include "captions/timedcaptions.h"

namespace {
constexpr qint64 MaxSkippedMinutes = 10;

QDateTime minuteOf(const QDateTime &time)
{
    return QDateTime(time.date(), QTime(time.time().hour(), time.time().minute()));
}
} // namespace

QList<TimedCaptionCheck::Event> TimedCaptionCheck::check(const QDateTime &now, const QList<captionTimedRecord> &records,
                                                         bool timedMode, bool captionsOn)
{
    const QDateTime minute = minuteOf(now);
    // With the last check at 10:00 and now 10:03, the loop covers 10:01, 10:02 and 10:03. A first
    // call, a gap above the limit or a clock set back covers the current minute alone.
    QDateTime first = minute;
    if (m_lastMinute.isValid()) {
        const qint64 passed = m_lastMinute.secsTo(minute) / 60;
        if (passed == 0)
            return {};
        if (passed > 0 && passed <= MaxSkippedMinutes)
            first = m_lastMinute.addSecs(60);
    }
    m_lastMinute = minute;
    QList<Event> events;
    for (QDateTime m = first; m <= minute; m = m.addSecs(60))
        handleMinute(m.toString(QStringLiteral("HH:mm")), records, timedMode && captionsOn, events);
    return events;
}

void TimedCaptionCheck::handleMinute(const QString &minute, const QList<captionTimedRecord> &records,
                                     bool startsAllowed, QList<Event> &events)
{
    if (startsAllowed) {
        for (const captionTimedRecord &record : records) {
            if (record.swicth != QStringLiteral("开") || record.startTime.left(5) != minute)
                continue;
            // If several records start in one minute, each gives an event but the last one's end
            // time replaces the others.
            timedCaptionOn = true;
            captionEndTime = record.endTime;
            events.append(Event{Event::Start, record});
        }
    }
    // An empty end time never matches, so that caption gets no end event.
    if (timedCaptionOn && !captionEndTime.isEmpty() && captionEndTime.left(5) == minute) {
        clearPending();
        events.append(Event{Event::End, {}});
    }
}

void TimedCaptionCheck::clearPending()
{
    timedCaptionOn = false;
    captionEndTime.clear();
}
