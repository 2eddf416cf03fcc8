#pragma once

#include "speechtasks/speechtaskfile.h"
#include "speechtasks/speechtaskform.h"

#include <QString>

#include <optional>

// Stores what the speech task editor and the list commands change: the
// sections of 【TTS】.ini and the tasks' content files, with the names of
// 【SONG】.ini's media tasks for the name check.
class SpeechTaskWriter {
public:
    SpeechTaskWriter(SpeechTaskFile file, QString contentFolder, QString mediaTaskFile);
    // The program folder's files.
    static SpeechTaskWriter station();

    // The section whose trimmed name equals the trimmed name, letter case
    // ignored; nullopt when none has it.
    std::optional<int> findSection(const QString &name) const;

    // True when no speech task but the one in ownSection (0: none) and no
    // media task bears the name, trimmed and with letter case ignored.
    bool chkSameName(const QString &name, int ownSection) const;

    // Checks and stores the form: a new task when loadedName is nullopt,
    // else the task found by that name. Gives the refusal, empty when stored.
    QString save(SpeechTaskForm &form, const std::optional<QString> &loadedName);

    // The text of a task's content file without blanks at its ends; nullopt
    // when it cannot be read.
    std::optional<QString> readContent(const QString &name) const;

    // Removes the task's section and its content file.
    bool remove(int section, const QString &name) const;
    // Writes only TTS_Switch of the section.
    bool setSwitch(int section, const QString &value) const;

private:
    int addTask(const SpeechTaskForm &form) const;
    bool modifTask(int section, const QString &oldName, const SpeechTaskForm &form) const;
    bool writeContent(const QString &name, const QString &content) const;

    SpeechTaskFile m_file;
    QString m_contentFolder;
    QString m_mediaTaskFile;
};
