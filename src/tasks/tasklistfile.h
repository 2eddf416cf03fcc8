#pragma once

#include "tasks/mediatask.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a load of the task list found.
struct TaskListLoad {
    QList<MediaTask> tasks; // in file order, or by start time after a rewrite
    bool gap = false;       // the file's sections were not exactly FileInfo1..n
    bool readable = true;   // false: the file exists but could not be read (nothing written)
    bool rewritten = false; // the file was rewritten sorted as FileInfo1..n
    QStringList log;        // lines for the message log: sections left out, failed writes
};

// 【SONG】.ini: one FileInfo section per task, keys Name, Time, Duration,
// Type, Device, Recurrence, Remind, Index.
class TaskListFile {
public:
    explicit TaskListFile(QString path);
    // The station's task list in the program folder.
    static TaskListFile station();

    // Reads every FileInfo section (numbers above the count included). Tasks
    // without Index get their section numbers written back, all in one write.
    // When asked to sort, or when the sections had a gap, the file is
    // rewritten sorted by start time; a failed rewrite is logged and leaves
    // the file and the tasks' section numbers as they were.
    TaskListLoad load(bool sortRequested = false) const;

    // Sorts the tasks by start time and writes them as FileInfo1..n with
    // Index = row, in one atomic write. On success the tasks carry their new
    // section and Index; on failure the file and the tasks stay as they were.
    bool rewriteSorted(QList<MediaTask> &tasks, QString *error = nullptr) const;

    // Ascending by start time of day, stable: equal starts keep their order;
    // starts that cannot be read go last, in their order.
    static void sortByStart(QList<MediaTask> &tasks);

    QString path() const { return m_path; }

private:
    QString m_path;
};
