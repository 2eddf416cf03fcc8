#pragma once

#include "tasks/mediatask.h"
#include "tasks/tasklistfile.h"

#include <QDate>
#include <QList>

#include <optional>

// The filtered views of the task grid (本日, 本周, 本月), built straight from
// the tasks of 【SONG】.ini in section order. The switch and the working
// period play no part.
namespace TaskViews {

enum class View { Today, Week, Month };

// How many days ahead a view lists dated tasks: 0, 7 and 31.
int viewDays(View view);

// The tasks of a view, in this order: today's tasks (every day, today's
// date or today's weekday), then, unless the view is Today, the weekday tasks
// of other days (empty rules included) and the dated tasks of tomorrow up to
// and including today + viewDays. A "指定" rule whose date cannot be read is
// left out. No task matched: an empty list.
QList<MediaTask> build(const QList<MediaTask> &tasksInSectionOrder, const QDate &today, View view);

// The tasks of the file in section order, for a view; the file is only read.
// nullopt when it exists but cannot be read.
std::optional<QList<MediaTask>> readTasks(const TaskListFile &file);

} // namespace TaskViews
