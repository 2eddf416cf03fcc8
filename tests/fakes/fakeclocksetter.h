#pragma once

#include "platform/clocksetter.h"

#include <QList>

// Records each instant it is asked to set and answers at once with the
// outcome the test chose. It never touches the machine's clock.
class FakeClockSetter final : public ClockSetter {
public:
    void setUtc(const QDateTime &utc, Done done) override
    {
        calls.append(utc);
        done(outcome, detail);
    }

    Outcome outcome = Outcome::Set;
    QString detail;
    QList<QDateTime> calls;
};
