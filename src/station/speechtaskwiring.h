#pragma once

#include "speechtasks/speechlistview.h"
#include "speechtasks/speechtaskcommands.h"
#include "speechtasks/speechtasklisttarget.h"
#include "speechtasks/speechtaskviews.h"

class SpeechScheduling;
class SpeechTaskLists;
class TTSAppMain;
class frmTTSModify;

// Joins the task lists, their commands and the grid's views to the speech
// window: the grids and labels they show, its reload, its seven task
// buttons, the grid's clicks and menu, the date search and the sort.
class SpeechTaskWiring final : public SpeechTaskListTarget, public SpeechListView {
public:
    // Binds the lists to the window's grids; 开播 starts the scheduling's timed check.
    SpeechTaskWiring(TTSAppMain &speech, SpeechTaskLists &lists, frmTTSModify &editor, SpeechScheduling &scheduling);

    // SpeechTaskListTarget
    void reloadSpeechLists() override;
    void showSpeechWindow() override;
    void startSpeechChecker() override;
    QString searchText() const override;
    void paintSpeechGrids() override;

    // SpeechListView
    void showSpeechModels(QAbstractItemModel &tasks, const QList<int> &taskColumnTwips, QAbstractItemModel &waiting,
                          const QList<int> &waitingColumnTwips) override;
    int currentTaskRow() const override;
    void enableTaskDelete(bool on) override;
    void enableWaitingList(bool on) override;
    void selectWaitingRow(int row, bool toTop) override;
    void showWaitingStatus(const QString &text) override;
    void showMaxRowsTip(const QString &text, bool shown) override;

private:
    TTSAppMain &m_speech;
    SpeechScheduling &m_scheduling;
    SpeechTaskCommands m_commands;
    SpeechTaskViews m_views;
};
