#pragma once

#include "platform/monotonicclock.h"

// A monotonic clock that moves only when the test advances it.
class FakeMonotonicClock final : public MonotonicClock {
public:
    qint64 elapsedMs() const override { return m_ms; }
    void advanceMs(qint64 ms) { m_ms += ms; }

private:
    qint64 m_ms = 1000;
};
