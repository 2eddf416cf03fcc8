#pragma once

#include "speechtasks/todayspeechlist.h"

#include <QDateTime>

class OptionPage;

// What a load of today's speech list reads of the console at its start: the
// 播音任务 and 工作时段 boxes and times of the option page, whether the task
// clock runs, and the station's clock.
SpeechDay speechDayReading(const OptionPage &options, bool taskClockRunning, const QDateTime &now);
