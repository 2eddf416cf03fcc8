#pragma once

#include <QDate>

#include <functional>

class SpeechTaskCommands;
class SpeechTaskListTarget;
class SpeechTaskLists;
class frmTTSModify;
struct SpeechTask;

// What the operator does with the speech task grid besides its seven
// buttons: the date search, the start-time sort, the double clicks of the
// grid and the waiting list, and the grid's pop-up menu.
class SpeechTaskViews {
public:
    // Everything given must outlive this object.
    SpeechTaskViews(SpeechTaskLists &lists, SpeechTaskCommands &commands, frmTTSModify &editor,
                    SpeechTaskListTarget &target);

    // Click of 日期查找: refuses a from date after the to date, else FindDate.
    void cmdFindDate_Click(const QDate &from, const QDate &to);
    // Shows the tasks whose date range covers the range; with no match the
    // grid stays as it was.
    void FindDate(const QDate &from, const QDate &to);
    // Click of 查找: shows the tasks whose name contains find, letter case
    // ignored; refuses an empty find, and with no match the grid stays.
    void cmdFindTTSTask_Click(const QString &find);
    // Asks whether to sort by start time and save, and does it.
    void TTS_listTimeOrder();
    // 立即播放: speaks the grid's selected task at once, the editor unseen.
    void menuPlayTask_Click();
    // Double click of the waiting list's row: the task in view mode.
    void waitingListDoubleClick(int row);

private:
    // Shows the tasks that match in the grid; false, the grid as it was, when none does.
    bool showMatching(const std::function<bool(const SpeechTask &task)> &matches);

    SpeechTaskLists &m_lists;
    SpeechTaskCommands &m_commands;
    frmTTSModify &m_editor;
    SpeechTaskListTarget &m_target;
};
