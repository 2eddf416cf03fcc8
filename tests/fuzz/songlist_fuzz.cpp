// 【SONG】.ini, the task list: any bytes load; what the load writes back (an
// Index, the rewrite after a gap) loads again as the same tasks, and adds no
// empty key the file did not hold.
#include "fuzzsupport.h"

#include "tasks/tasklistfile.h"

namespace {
QStringList summary(const QList<MediaTask> &tasks)
{
    QStringList lines;
    for (const MediaTask &t : tasks)
        lines.append(QStringList{t.name, t.time, t.duration, t.type, t.device, t.recurrence, t.remind}.join('|'));
    return lines;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    const QString path = Fuzz::inputFile(bytes);
    const TaskListFile file(path);
    const TaskListLoad first = file.load();
    const TaskListLoad second = file.load();
    if (summary(second.tasks) != summary(first.tasks))
        Fuzz::fail("the task list reads back otherwise after its load");
    if (first.rewritten && second.gap)
        Fuzz::fail("the rewrite left a gap behind");
    for (qsizetype i = 0; i < first.tasks.size() && i < second.tasks.size(); ++i)
        for (const QString &key : first.tasks.at(i).absentKeys)
            if (key != QStringLiteral("Index") && !second.tasks.at(i).absentKeys.contains(key))
                Fuzz::fail("the load wrote a key the section did not hold", key);
    return 0;
}
