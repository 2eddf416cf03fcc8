#pragma once

#include "tasks/mediatask.h"
#include "tasks/taskmedialist.h"

#include <QString>

#include <optional>

// What the task editor holds when it saves: the fields as typed or chosen,
// and the task's own list.
struct TaskDraft {
    QString name;       // as typed; stored trimmed
    QString time;       // "HH:mm:ss"
    QString duration;   // end time "HH:mm:ss"
    QString type;       // volume as typed
    QString device;     // day rule
    QString recurrence; // play mode caption
    QString remind;     // switch as typed
    TaskMediaList list;
};

// The save of the task editor: the checks in order, then the task's list
// file and its section of 【SONG】.ini. Nothing is written unless every
// check passed; a save that fails leaves both files as they were.
class TaskSave {
public:
    enum class Mode { Add, Edit };

    struct Result {
        bool saved = false;
        QString message;          // the refusal or failure to show; empty when saved
        bool resetVolume = false; // the volume was refused: the box shows "50" again
        int section = 0;          // the FileInfo section written
    };

    // editTaskIndex and editTaskOldName: the section and the name taken when
    // the task was opened (Edit only).
    TaskSave(QString songPath, QString ttsPath);
    static TaskSave station();

    Result save(const TaskDraft &draft, Mode mode, int editTaskIndex = 0, const QString &editTaskOldName = {}) const;

    // The first refusal of the checks (volume, empty name, name test, same
    // name), empty when the draft may be saved.
    QString refusal(const TaskDraft &draft, const QString &editTaskOldName, bool *volumeRefused = nullptr) const;

    // True when no media task but the one of the old name, and no speech
    // task, has the name (trimmed, letter case ignored), reading every
    // section of both files.
    bool chkSameNameSong(const QString &name, const QString &editTaskOldName) const;

    // The section an edit writes: the one taken at opening while its Name
    // still equals the old name, else the one section holding that name;
    // nullopt when the task has gone (or its name is no longer unique).
    std::optional<int> sectionOf(int editTaskIndex, const QString &editTaskOldName) const;

private:
    QString m_songPath;
    QString m_ttsPath;
};
