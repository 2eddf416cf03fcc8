/*
 * Builds the rows of a filtered view by walking the section-ordered task list once per group, so
 * that section order holds inside each group. The day rules are tested as plain text in the task's
 * device field, not through a parsed DayRule. readTasks supplies the list that build takes.
 */
#include "tasks/taskviews.h"

#include "store/inilist.h"
#include "tasks/dayrule.h"

namespace TaskViews {

namespace {
const QString everyDay = QStringLiteral("每天");
const QString onDate = QStringLiteral("指定");
} // namespace

int viewDays(View view)
{
    switch (view) {
    case View::Today: return 0;
    case View::Week: return 7;
    // Month leaves the switch for the return below, so a value outside the enum gives 31 too.
    case View::Month: break;
    }
    return 31;
}

QList<MediaTask> build(const QList<MediaTask> &tasksInSectionOrder, const QDate &today, View view)
{
    const QString weekday = DayRule::weekdayCharacter(today);
    const QString date = today.toString(QStringLiteral("yyyy-MM-dd"));
    QList<MediaTask> rows;
    // Containment tests, as the day rules are matched everywhere.
    for (const MediaTask &t : tasksInSectionOrder)
        if (t.device.contains(everyDay) || t.device.contains(date) || t.device.contains(weekday))
            rows.append(t);
    if (view == View::Today)
        return rows;
    // An empty rule contains none of the three texts and so lands in this group.
    for (const MediaTask &t : tasksInSectionOrder)
        if (!t.device.contains(weekday) && !t.device.contains(onDate) && !t.device.contains(everyDay))
            rows.append(t);
    const QDate last = today.addDays(viewDays(view));
    for (const MediaTask &t : tasksInSectionOrder) {
        if (!t.device.startsWith(onDate))
            continue;
        QString rest = t.device;
        rest.remove(onDate);
        const QDate day = QDate::fromString(rest.trimmed(), QStringLiteral("yyyy-MM-dd"));
        // Today is left out because the first group holds it already. For 2026-05-04 the week view
        // runs from 2026-05-05 up to and including 2026-05-11.
        if (day.isValid() && day > today && day <= last)
            rows.append(t);
    }
    return rows;
}

std::optional<QList<MediaTask>> readTasks(const TaskListFile &file)
{
    const NumberedListRead read = NumberedList(file.path(), QStringLiteral("FileInfo"), QStringLiteral("Name")).read();
    if (!read.readable)
        return std::nullopt;
    QList<MediaTask> tasks;
    tasks.reserve(read.items.size());
    for (const NumberedItem &item : read.items)
        tasks.append(MediaTask::fromItem(item));
    return tasks;
}

} // namespace TaskViews
