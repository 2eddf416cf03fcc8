#pragma once

#include "tasks/mediatask.h"

#include <QString>

// The changes the task commands make to 【SONG】.ini and the list files.
// Each addresses a task by the section it was read from, and only while that
// section still holds the task's name: a hand-edited Index or a list
// renumbered behind the grid never changes another task.
class TaskFileCommands {
public:
    enum class Outcome { Done, Gone, WriteFailed };

    explicit TaskFileCommands(QString songPath);
    static TaskFileCommands station();
    QString songPath() const { return m_songPath; }

    // True when the file holds no task at all (missing, empty, or only
    // sections without a name); false when it cannot be read.
    bool holdsNoTask() const;
    // The number of tasks in the file.
    int taskCount() const;

    // Writes the default task "服务厅大屏视频演示" as FileInfo1 (no list file).
    bool writeDefaultTask() const;

    // Removes the task's section, then its list file when that holds the
    // key 数量 (the name test guards the path). A list file that cannot be
    // removed is logged.
    Outcome remove(const MediaTask &task) const;

    // Writes Remind alone: "开" or "关".
    Outcome setSwitch(const MediaTask &task, bool on) const;

private:
    bool stillHolds(const MediaTask &task) const;

    QString m_songPath;
};
