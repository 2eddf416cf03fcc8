#pragma once

#include <QString>

#include <optional>

class SpeechListView;
class SpeechTaskListTarget;
class SpeechTaskLists;
class frmTTSModify;
struct SpeechTask;

// The seven commands over the speech task grid (cmdTTSTask_Click) and the
// loader that fills the speech task editor from a stored task.
class SpeechTaskCommands {
public:
    enum Command { New, Delete, Edit, View, Switch, WholeList, Start };

    // Everything given must outlive this object.
    SpeechTaskCommands(SpeechTaskLists &lists, SpeechListView &view, frmTTSModify &editor,
                       SpeechTaskListTarget &target);

    void cmdTTSTask_Click(int Index);
    // Fills the editor from the task named srtName in section intEditIndex
    // and shows it.
    void faleToEdit(const QString &srtName, int intEditIndex);

private:
    std::optional<SpeechTask> selected() const;
    void remove(const SpeechTask &task);
    void switchTask(const SpeechTask &task);
    void show();

    SpeechTaskLists &m_lists;
    SpeechListView &m_view;
    frmTTSModify &m_editor;
    SpeechTaskListTarget &m_target;
};
