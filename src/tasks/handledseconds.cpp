/*
 * Sorts clock readings into steps that say which wall-clock seconds are due. Each reading is
 * compared with m_last, the state that advance, startAt and setLast share. A repeated second or a
 * short step back leaves m_last alone; other outcomes move it to the reading.
 */
#include "tasks/handledseconds.h"

HandledSeconds::Step HandledSeconds::advance(const QDateTime &now)
{
    Step step;
    step.now = wallSecond(now);
    const int offset = now.offsetFromUtc();
    // m_offset is refreshed on every reading, so a change of offset is flagged on one tick only.
    step.daylightSaving = m_last && offset != m_offset;
    m_offset = offset;
    if (!m_last) {
        m_last = step.now;
        step.kind = Step::Kind::InOrder;
        step.first = step.now;
        return step;
    }
    const qint64 diff = m_last->secsTo(step.now);
    if (diff == 0)
        return step;
    if (diff < 0) {
        step.seconds = -diff;
        if (-diff <= HoldBackSeconds) {
            step.kind = Step::Kind::Behind;
            step.firstBehind = !m_behind;
            m_behind = true;
            return step;
        }
        m_behind = false;
        m_last = step.now;
        step.kind = Step::Kind::Reset;
        return step;
    }
    m_behind = false;
    // Last 10:00:00 and now 10:00:03 give first 10:00:01, 3 seconds, in order; at 10:00:06 it
    // would be a gap.
    step.first = m_last->addSecs(1);
    step.seconds = diff;
    step.kind = diff <= CatchUpSeconds ? Step::Kind::InOrder : Step::Kind::Gap;
    m_last = step.now;
    return step;
}

void HandledSeconds::startAt(const QDateTime &now)
{
    m_last = wallSecond(now).addSecs(-1);
    m_offset = now.offsetFromUtc();
    m_behind = false;
}

QDateTime HandledSeconds::wallSecond(const QDateTime &local)
{
    const QTime t = local.time();
    return QDateTime(local.date(), QTime(t.hour(), t.minute(), t.second()), Qt::UTC);
}

bool HandledSeconds::occurs(const QDateTime &wall)
{
    const QDateTime local(wall.date(), wall.time());
    return local.isValid() && local.time() == wall.time();
}

QDateTime HandledSeconds::firstOccurringFrom(const QDateTime &wall)
{
    // Daylight saving moves the clock by whole minutes: find the minute, then its second.
    QDateTime t = wall;
    for (int minutes = 0; !occurs(t) && minutes < 24 * 60; ++minutes)
        t = t.addSecs(60 - t.time().second());
    // Minute steps may overshoot, so walk back to the earliest second that occurs, never before
    // wall.
    while (t > wall && occurs(t.addSecs(-1)))
        t = t.addSecs(-1);
    return t;
}
