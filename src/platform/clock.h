#pragma once

#include <QDateTime>

// The station's one source of date and time. Nothing else reads the system
// clock, so tests can set and advance time without waiting.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
};

// The clock every part of the station uses; the system clock unless a test
// installed another. The installed clock must outlive its use.
Clock &appClock();
void installClock(Clock *clock);

// "yyyy-MM-dd HH:mm:ss" of the station's clock: the stamp of log lines.
QString nowStampText();
