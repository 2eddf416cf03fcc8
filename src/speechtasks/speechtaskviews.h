#pragma once

#include <QDate>

#include <functional>

class QMenu;
class QPoint;
class QTableView;
class SpeechTaskCommands;
class SpeechTaskLists;
class frmTTSModify;

// What the operator does with the speech task grid besides its seven
// buttons: the date search, the start-time sort, the double clicks of the
// grid and the waiting list, and the grid's pop-up menu.
class SpeechTaskViews {
public:
    SpeechTaskViews(SpeechTaskLists &lists, SpeechTaskCommands &commands, frmTTSModify &editor);

    std::function<void()> reload;           // getTTS_ini
    std::function<void()> showSpeechWindow;
    std::function<void()> paint;            // HFGD_MColsColor

    // Click of 日期查找: refuses a from date after the to date, else FindDate.
    void cmdFindDate_Click(const QDate &from, const QDate &to);
    // Shows the tasks whose date range covers the range; with no match the
    // grid stays as it was.
    void FindDate(const QDate &from, const QDate &to);
    // Asks whether to sort by start time and save, and does it.
    void TTS_listTimeOrder();
    // 立即播放: speaks the grid's selected task at once, the editor unseen.
    void menuPlayTask_Click();
    // Double click of the waiting list's row: the task in view mode.
    void waitingListDoubleClick(int row);

    // Joins the grid's double click, pop-up menu and start-time title click
    // and the waiting list's double click.
    void bind(QTableView *grid, QTableView *waitingList);

private:
    SpeechTaskLists &m_lists;
    SpeechTaskCommands &m_commands;
    frmTTSModify &m_editor;
};
