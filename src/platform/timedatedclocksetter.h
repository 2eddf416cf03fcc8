#pragma once

#include "platform/clocksetter.h"

// Sets the clock through systemd-timedated (org.freedesktop.timedate1) on the
// system bus. SetTime asks for authorisation the desktop's way (polkit); while
// the system's own time synchronisation (NTP) is on, timedated refuses any
// change, so the station only compares.
class TimedatedClockSetter final : public ClockSetter {
public:
    void setUtc(const QDateTime &utc, Done done) override;
};
