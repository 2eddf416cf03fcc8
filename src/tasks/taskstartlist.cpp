/*
 * Reads a task's list file so that play can start early: read() checks entries only up to the
 * first playable one, unless the whole check is asked for, and checkRest() does the others later.
 */
#include "tasks/taskstartlist.h"

#include "common/taskplayout.h"
#include "store/inidocument.h"

#include <QFileInfo>

TaskStartList TaskStartList::read(const QString &path, const QString &taskName, bool wholeCheck)
{
    TaskStartList start;
    if (!QFileInfo::exists(path)) {
        start.log.append(QStringLiteral("任务列表文件不存在：%1").arg(path));
        return start;
    }
    const std::optional<IniDocument> doc = IniDocument::load(path);
    if (!doc) {
        start.log.append(QStringLiteral("无法读取文件，文件保持原样：") + path);
        start.log.append(QStringLiteral("任务「%1」的列表文件无法读取：%2").arg(taskName, path));
        return start;
    }
    start.list = TaskMediaList::fromDocument(*doc, path, &start.log);
    start.missingPictures = TaskPlayout::removeMissingPictures(start.list.pictures);
    // From here list.media holds only entries that passed the check.
    start.unchecked = std::exchange(start.list.media, {});
    if (wholeCheck) {
        start.checkRest(taskName);
        return start;
    }
    qsizetype first = 0;
    for (; first < start.unchecked.size() && !TaskPlayout::entryPlayable(start.unchecked.at(first)); ++first)
        start.missingMedia.append(TaskPlayout::missingMediaLine(taskName, start.unchecked.at(first)));
    if (first < start.unchecked.size())
        start.list.media.append(start.unchecked.at(first));
    // With A missing and B and C playable, first is 1: B is listed, A and B are removed, and C
    // stays unchecked. If none is playable, min() limits the removal to the whole list.
    start.unchecked.remove(0, std::min(first + 1, start.unchecked.size()));
    return start;
}

void TaskStartList::checkRest(const QString &taskName)
{
    // Emptying unchecked here keeps a second call from adding the entries twice.
    QStringList entries = std::exchange(unchecked, {});
    missingMedia += TaskPlayout::removeMissingMedia(entries, taskName);
    list.media += entries;
}
