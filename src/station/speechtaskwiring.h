#pragma once

#include "speechtasks/speechtaskcommands.h"
#include "speechtasks/speechtasklisttarget.h"
#include "speechtasks/speechtaskviews.h"

class SpeechTaskLists;
class TTSAppMain;
class frmTTSModify;

// Joins the task list commands and the grid's views to the speech window:
// its reload, its seven task buttons, the date search and the sort.
class SpeechTaskWiring final : public SpeechTaskListTarget {
public:
    SpeechTaskWiring(TTSAppMain &speech, SpeechTaskLists &lists, frmTTSModify &editor);

    // SpeechTaskListTarget
    void reloadSpeechLists() override;
    void showSpeechWindow() override;
    void startSpeechChecker() override;
    QString searchText() const override;
    void paintSpeechGrids() override;

private:
    TTSAppMain &m_speech;
    SpeechTaskCommands m_commands;
    SpeechTaskViews m_views;
};
