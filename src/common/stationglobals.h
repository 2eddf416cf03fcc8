#pragma once

#include <QString>

// Program-wide state shared between the windows. Each variable has one
// writer or a small set of writers named beside it.

// End time ("HH:mm:ss") of the running timed media task, "" when none. Set
// by the task clock, cleared by manual play and by the day gate.
inline QString taskEndTime;

