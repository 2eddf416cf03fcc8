#pragma once

#include "tasks/daygate.h"
#include "tasks/workingperiod.h"

// The live options that the task list, the task clock and the day gate read
// (the option panel's boxes while the program runs). Read at each use, never
// kept.
class TaskOptions {
public:
    virtual ~TaskOptions() = default;
    // 工作时段 with its start and end.
    virtual WorkingPeriod workingPeriod() const = 0;
    // 媒体广告: the picture show runs between tasks.
    virtual bool pictureShowOn() const = 0;
    // 屏保模式: the play window stays up between tasks.
    virtual bool screenSaverMode() const = 0;
    // 个性音量: a task fades in to its own volume, else to 50.
    virtual bool personalVolume() const = 0;
    // 列表填色: the task grid's columns are coloured.
    virtual bool listColour() const = 0;
    // Everything the day gate weighs: the no-play weekdays, the no-play
    // dates (the list of the no-play date panel), the working period, the
    // picture show, the start delay and the shutdown options.
    virtual DayGateSettings dayGateSettings() const = 0;
};
