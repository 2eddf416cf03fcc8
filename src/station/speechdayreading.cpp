/*
 * Takes one snapshot of options and clock. Date and second both come from the same now, so they
 * agree even at midnight.
 */
#include "station/speechdayreading.h"

#include "frame/optionpage.h"

namespace {
int secondOfDay(const QTime &time)
{
    // Fractions are cut off: 08:30:15.900 gives 30615. An invalid time gives 0.
    return time.msecsSinceStartOfDay() / 1000;
}
} // namespace

SpeechDay speechDayReading(const OptionPage &options, bool taskClockRunning, const QDateTime &now)
{
    SpeechDay day;
    day.speechOn = options.speechOn();
    day.clockOn = taskClockRunning;
    day.date = now.date();
    day.now = secondOfDay(now.time());
    day.workTimeOn = options.workTimeOn();
    day.workStart = secondOfDay(options.workStart());
    day.workEnd = secondOfDay(options.workEnd());
    return day;
}
