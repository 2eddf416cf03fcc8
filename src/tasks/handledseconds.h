#pragma once

#include <QDateTime>

#include <optional>

// Remembers the last second of the wall clock a timer handled, so that each
// wall-clock second is handled once however the timer falls and however the
// clock moves. Seconds are wall-clock readings (date and time of day as the
// clock shows them, held as UTC so that arithmetic on them knows no daylight
// saving): on the day daylight saving begins the skipped hour shows as a
// gap, on the day it ends the repeated hour shows as the clock standing
// behind, and neither is handled twice.
class HandledSeconds {
public:
    // Up to this many seconds since the last handled one are caught up in
    // order (a late timer); more is a gap.
    static constexpr int CatchUpSeconds = 5;
    // A clock that stands behind the last handled second by up to this much
    // waits until it passes it again; set back further, the clock counts as
    // corrected and handling goes on from its current second.
    static constexpr int HoldBackSeconds = 3600;

    struct Step {
        enum class Kind {
            Nothing, // this second was handled already
            InOrder, // handle first..now in order
            Gap,     // first..now-1 passed unhandled (a busy or suspended machine, a step of the
                     // clock, the hour daylight saving skips): judge them as passed, then handle now
            Behind,  // the clock stands behind the last handled second: handle nothing
            Reset,   // the clock was set back further: handle now alone
        };
        Kind kind = Kind::Nothing;
        QDateTime first;             // InOrder, Gap: the first second not handled yet
        QDateTime now;               // the clock's current second
        qint64 seconds = 0;          // Gap: seconds since the last handled one; Behind, Reset: how far back
        bool daylightSaving = false; // the clock's offset from UTC changed since the last tick
        bool firstBehind = false;    // Behind: the previous tick did not stand behind yet
    };

    // What to handle at `now` (the clock's local time); afterwards `now`'s
    // second counts as handled, unless the clock stands behind.
    Step advance(const QDateTime &now);

    // The next advance handles `now`'s second first (a timer switched on).
    void startAt(const QDateTime &now);
    // The last handled second is `second` (a wall second): a caller that
    // stopped handling early.
    void setLast(const QDateTime &second) { m_last = second; }
    std::optional<QDateTime> last() const { return m_last; }

    // The wall-clock second of a local time.
    static QDateTime wallSecond(const QDateTime &local);
    // Whether a wall-clock second occurs on the local clock: false in the
    // hour that daylight saving skips.
    static bool occurs(const QDateTime &wall);
    // The first wall-clock second from `wall` on that occurs.
    static QDateTime firstOccurringFrom(const QDateTime &wall);

private:
    std::optional<QDateTime> m_last;
    int m_offset = 0;
    bool m_behind = false;
};
