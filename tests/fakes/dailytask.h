#pragma once

#include "tasks/mediatask.h"

// A task that is on and plays every day from `start` to `end` at volume 80.
inline MediaTask dailyTask(const QString &name, const QString &start, const QString &end)
{
    MediaTask t;
    t.name = name;
    t.time = start;
    t.duration = end;
    t.type = QStringLiteral("80");
    t.device = QStringLiteral("每天");
    t.remind = QStringLiteral("开");
    return t;
}
