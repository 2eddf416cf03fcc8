#pragma once

#include "tasks/taskstartlist.h"

#include <QObject>
#include <QThread>

#include <functional>

// Reads tasks' list files for their starts on a thread of its own, which
// lives as long as the reader. Each result is handed over on the thread of
// the context object, which must outlive the reader: first the list as the
// start needs it (TaskStartList::read), then, when entries were left
// unchecked, those entries checked (in list.media and missingMedia).
class TaskListReader {
public:
    TaskListReader();
    ~TaskListReader();
    TaskListReader(const TaskListReader &) = delete;
    TaskListReader &operator=(const TaskListReader &) = delete;

    using Done = std::function<void(const TaskStartList &)>;
    void read(const QString &path, const QString &taskName, bool wholeCheck, QObject *context, Done started, Done rest);

private:
    QThread m_thread;
    QObject m_worker; // lives in m_thread
};
