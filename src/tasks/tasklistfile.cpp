/*
 * Loads the numbered FileInfo sections into MediaTask records and writes them back, either as one
 * key across several sections or as a whole sorted file. A load reads all items before it writes
 * anything, then takes at most one of two write paths: the missing Index values alone, or a full
 * rewrite when sorting was asked for or the numbering had a gap. The object holds only the path;
 * tasks live in the result or in the caller's list.
 */
#include "tasks/tasklistfile.h"

#include "platform/programfolder.h"
#include "store/inilist.h"
#include "tasks/timeofday.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {
NumberedList listOf(const QString &path)
{
    return NumberedList(path, QStringLiteral("FileInfo"), QStringLiteral("Name"), QStringLiteral("Index"));
}

// The log line of a section that was not read whole, by its name.
QString notReadWhole(const MediaTask &task)
{
    QStringList absent = task.absentKeys;
    // A missing Index is not named to the user, because load() fills it from the section number.
    absent.removeAll(QStringLiteral("Index"));
    QString line = QStringLiteral("任务列表 [FileInfo%1]（任务「%2」）没有读全").arg(task.section).arg(task.name);
    if (!absent.isEmpty())
        line += QStringLiteral("，缺少 ") + absent.join(QStringLiteral("、"));
    if (task.cut)
        line += QStringLiteral("，文件在这一节的一行中间结束");
    return line + QStringLiteral("；已按读到的内容载入，缺少的项不写回");
}

// Writes the Index of the tasks that lacked it; logs each task whose Index
// was not written.
void writeBackIndex(const NumberedList &list, const QMap<int, QString> &missingIndex, TaskListLoad &result)
{
    if (missingIndex.isEmpty())
        return;
    QList<int> refused;
    const bool written = list.updateKey(QStringLiteral("Index"), missingIndex, &refused);
    // When the write failed as a whole, every section counts as not written; when it succeeded,
    // only the refused ones do.
    const QSet<int> notWritten = written ? QSet<int>(refused.cbegin(), refused.cend())
                                         : QSet<int>(missingIndex.keyBegin(), missingIndex.keyEnd());
    for (const MediaTask &task : result.tasks)
        if (notWritten.contains(task.section))
            result.log.append(QStringLiteral("任务「%1」的索引写入失败").arg(task.name));
}
} // namespace

TaskListFile::TaskListFile(QString path)
    : m_path(std::move(path))
{
}

TaskListFile TaskListFile::station()
{
    return TaskListFile(programFile(QStringLiteral("【SONG】.ini")));
}

TaskListLoad TaskListFile::load(bool sortRequested) const
{
    TaskListLoad result;
    const NumberedList list = listOf(m_path);
    const NumberedListRead read = list.read();
    if (!read.readable) {
        result.readable = false; // the store has logged the file by name
        return result;
    }
    result.gap = read.gap;
    result.tasks.reserve(read.items.size());
    QMap<int, QString> missingIndex; // section -> the number written back as its Index
    for (const NumberedItem &item : read.items) {
        MediaTask task = MediaTask::fromItem(item);
        if (!task.readWhole())
            result.log.append(notReadWhole(task));
        // An empty Index is treated like an absent one: the task of FileInfo7 gets "7", in memory
        // at once and in the file later.
        if (task.index.isEmpty()) {
            task.index = QString::number(task.section);
            missingIndex.insert(task.section, task.index);
        }
        result.tasks.append(task);
    }
    // A rewrite sets every Index anyway; otherwise they go back in one write.
    if (!read.gap && !sortRequested)
        writeBackIndex(list, missingIndex, result);
    if (read.gap)
        result.log.append(QStringLiteral("任务列表的编号有空缺，按开始时间重新排列"));
    if (sortRequested || read.gap) {
        QString error;
        result.rewritten = rewriteSorted(result.tasks, &error);
        if (!result.rewritten)
            result.log.append(QStringLiteral("任务列表重写失败，文件保持原样：%1").arg(error));
    }
    return result;
}

bool TaskListFile::rewriteSorted(QList<MediaTask> &tasks, QString *error) const
{
    // The work is done on a copy, so a failed write leaves the caller's sections and Index values
    // alone.
    QList<MediaTask> sorted = tasks;
    sortByStart(sorted);
    QList<IniFields> items;
    items.reserve(sorted.size());
    for (int row = 1; row <= sorted.size(); ++row) {
        MediaTask &task = sorted[row - 1];
        // Number and Index must be set before fields() is taken, or the old Index would be
        // written. Sections 2, 5 and 9 become 1, 2 and 3 in start order.
        task.section = row;
        task.index = QString::number(row);
        items.append(task.fields());
    }
    if (!listOf(m_path).rewrite(items)) {
        if (error)
            *error = m_path;
        return false;
    }
    tasks = sorted;
    return true;
}

void TaskListFile::sortByStart(QList<MediaTask> &tasks)
{
    struct Keyed {
        int start; // unreadable starts sort after every time of day
        MediaTask task;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(tasks.size());
    // Each start is parsed once here, not at every comparison. Starts 08:00:00, unreadable and
    // 07:30:00 get the keys 28800, SecondsPerDay and 27000, so the third task comes first and the
    // unreadable one last.
    for (const MediaTask &t : tasks)
        keyed.push_back({t.startSecond().value_or(TimeOfDay::SecondsPerDay), t});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) { return a.start < b.start; });
    for (qsizetype i = 0; i < tasks.size(); ++i)
        tasks[i] = std::move(keyed[size_t(i)].task);
}
