/*
 * Runs list reads on a worker thread and posts results back by queued calls. One worker object
 * receives the requests, so they run one after another in the order asked.
 */
#include "tasks/tasklistreader.h"

TaskListReader::TaskListReader()
{
    m_thread.setObjectName(QStringLiteral("task lists"));
    m_worker.moveToThread(&m_thread);
    m_thread.start();
}

TaskListReader::~TaskListReader()
{
    // A result posted already is dropped with its context object.
    m_thread.quit();
    // A read in progress finishes first; the thread must have ended before its members are
    // destroyed.
    m_thread.wait();
}

void TaskListReader::read(const QString &path, const QString &taskName, bool wholeCheck, QObject *context, Done started,
                          Done rest)
{
    const auto handOver = [context](const Done &done, const TaskStartList &list) {
        QMetaObject::invokeMethod(
            context, [done, list] { done(list); }, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(
        &m_worker,
        [=] {
            const TaskStartList start = TaskStartList::read(path, taskName, wholeCheck);
            handOver(started, start);
            if (start.unchecked.isEmpty())
                return;
            // The second result carries only the remaining entries, so the receiver adds them to
            // the first.
            TaskStartList checked;
            checked.unchecked = start.unchecked;
            checked.checkRest(taskName);
            handOver(rest, checked);
        },
        Qt::QueuedConnection);
}
