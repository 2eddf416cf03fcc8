#include "tasks/taskfilecommands.h"

#include "platform/programfolder.h"
#include "store/inicache.h"
#include "store/inilist.h"
#include "store/messagelog.h"
#include "tasks/taskmedialist.h"

#include <QFile>

namespace {
NumberedList listOf(const QString &path)
{
    return NumberedList(path, QStringLiteral("FileInfo"), QStringLiteral("Name"));
}
} // namespace

TaskFileCommands::TaskFileCommands(QString songPath)
    : m_songPath(std::move(songPath))
{
}

TaskFileCommands TaskFileCommands::station()
{
    return TaskFileCommands(programFile(QStringLiteral("【SONG】.ini")));
}

bool TaskFileCommands::holdsNoTask() const
{
    // An empty result alone is not enough: an unreadable file must not pass for an empty one, or
    // the caller would write the default task to it.
    const NumberedListRead read = listOf(m_songPath).read();
    return read.readable && read.items.isEmpty();
}

int TaskFileCommands::taskCount() const
{
    return int(listOf(m_songPath).read().items.size());
}

bool TaskFileCommands::writeDefaultTask() const
{
    const IniFields fields{
        {QStringLiteral("Name"), QStringLiteral("服务厅大屏视频演示")},
        {QStringLiteral("Time"), QStringLiteral("9:00:00")},
        {QStringLiteral("Duration"), QStringLiteral("17:30:00")},
        {QStringLiteral("Type"), QStringLiteral("50")},
        {QStringLiteral("Device"), QStringLiteral("每天")},
        {QStringLiteral("Recurrence"), QStringLiteral("循环")},
        {QStringLiteral("Remind"), QStringLiteral("开")},
        {QStringLiteral("Index"), QStringLiteral("1")},
    };
    return listOf(m_songPath).update(1, fields);
}

bool TaskFileCommands::stillHolds(const MediaTask &task) const
{
    const auto doc = IniCache::get(m_songPath);
    const QString section = QStringLiteral("FileInfo") + QString::number(task.section);
    return doc && task.section > 0 && doc->hasSection(section) &&
           doc->value(section, QStringLiteral("Name")).value_or(QString()).trimmed() == task.name;
}

TaskFileCommands::Outcome TaskFileCommands::remove(const MediaTask &task) const
{
    if (!stillHolds(task))
        return Outcome::Gone;
    if (!listOf(m_songPath).remove(task.section))
        return Outcome::WriteFailed;
    const std::optional<QString> path = TaskMediaList::fileOf(task.name);
    if (!path)
        return Outcome::Done;
    const auto doc = IniCache::get(*path);
    const bool isList =
        doc && !doc->value(QStringLiteral("多媒体文件数量"), QStringLiteral("数量")).value_or(QString()).isEmpty();
    if (isList && !QFile::remove(*path))
        logLine(QStringLiteral("任务列表文件无法删除：") + *path);
    return Outcome::Done;
}

TaskFileCommands::Outcome TaskFileCommands::setSwitch(const MediaTask &task, bool on) const
{
    if (!stillHolds(task))
        return Outcome::Gone;
    const IniFields remind{{QStringLiteral("Remind"), on ? QStringLiteral("开") : QStringLiteral("关")}};
    return listOf(m_songPath).update(task.section, remind) ? Outcome::Done : Outcome::WriteFailed;
}
