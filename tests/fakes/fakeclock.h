#pragma once

#include "platform/clock.h"

// A clock that stands still until the test moves it. Installs itself as the
// station's clock for its lifetime.
class FakeClock final : public Clock {
public:
    explicit FakeClock(const QDateTime &start = QDateTime(QDate(2026, 5, 4), QTime(8, 0, 0)));
    ~FakeClock() override;

    QDateTime now() const override { return m_now; }
    void set(const QDateTime &when) { m_now = when; }
    void advanceMs(qint64 ms) { m_now = m_now.addMSecs(ms); }

private:
    QDateTime m_now;
};
