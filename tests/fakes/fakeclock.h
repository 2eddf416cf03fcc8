#pragma once

#include "platform/clock.h"

// A clock that stands still until the test moves it. Installs itself as the
// station's clock for its lifetime. It can jump (set, advanceMs) and drift:
// elapse() lets the machine's timers wait a time, over which the clock moves
// that time plus its drift.
class FakeClock final : public Clock {
public:
    explicit FakeClock(const QDateTime &start = QDateTime(QDate(2026, 5, 4), QTime(8, 0, 0)));
    ~FakeClock() override;

    QDateTime now() const override { return m_now; }
    void set(const QDateTime &when) { m_now = when; }
    void advanceMs(qint64 ms) { m_now = m_now.addMSecs(ms); }

    // How much faster (positive) or slower the clock runs than the timers,
    // in parts per million.
    void setDriftPpm(qint64 ppm) { m_driftPpm = ppm; }
    void elapse(qint64 timerMs) { advanceMs(timerMs + timerMs * m_driftPpm / 1000000); }

private:
    QDateTime m_now;
    qint64 m_driftPpm = 0;
};
