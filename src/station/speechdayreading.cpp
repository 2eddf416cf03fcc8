/*
 * Copies option boxes and the given time into a SpeechDay, with times as whole seconds since
 * midnight: 08:30:15.900 becomes 30615, since the integer division drops the milliseconds.
 */
#include "station/speechdayreading.h"

#include "frame/optionpage.h"

#include <QCheckBox>
#include <QTimeEdit>

namespace {
int secondOfDay(const QTime &time)
{
    return time.msecsSinceStartOfDay() / 1000;
}
} // namespace

SpeechDay speechDayReading(const OptionPage &options, bool taskClockRunning, const QDateTime &now)
{
    SpeechDay day;
    day.speechOn = options.chkTTS->isChecked();
    day.clockOn = taskClockRunning;
    day.date = now.date();
    day.now = secondOfDay(now.time());
    day.workTimeOn = options.chkWorkTime->isChecked();
    day.workStart = secondOfDay(options.DTPicStartTime->time());
    day.workEnd = secondOfDay(options.DTPicEndTime->time());
    return day;
}
