#pragma once

#include <QElapsedTimer>

// Time that never jumps, for durations and deadlines (never for the time of
// day, which appClock() gives). Tests replace it to move time at will.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    // Milliseconds since an arbitrary start.
    virtual qint64 elapsedMs() const = 0;
};

// The machine's monotonic clock.
class SteadyClock final : public MonotonicClock {
public:
    SteadyClock() { m_timer.start(); }
    qint64 elapsedMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};
