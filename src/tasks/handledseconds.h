#pragma once

#include <QDateTime>
#include <QList>

// Remembers the last second a timer handled, so that each second is handled
// once however the timer falls: a tick inside an already handled second gives
// nothing, a tick that comes late gives the skipped seconds in order. A jump
// of the clock beyond maxGapSeconds (either way) is not replayed: only the
// current second is given, and jumped() says so for the log.
class HandledSeconds {
public:
    explicit HandledSeconds(int maxGapSeconds = 5) : m_maxGap(maxGapSeconds) {}

    // The seconds to handle now, oldest first, each truncated to the whole second.
    QList<QDateTime> advance(const QDateTime &now);

    // True when the last advance() met a jump of the clock.
    bool jumped() const { return m_jumped; }

private:
    int m_maxGap;
    QDateTime m_last;
    bool m_jumped = false;
};
