#pragma once

#include "speechtasks/speechtaskcommands.h"
#include "speechtasks/speechtaskviews.h"

class SpeechTaskLists;
class TTSAppMain;
class frmTTSModify;

// Joins the speech task editor, the task list commands and the grid's views
// to the speech window: its voice lists, its speak path and busy test, its
// reload, its seven task buttons, the date search and the sort.
class SpeechTaskWiring {
public:
    SpeechTaskWiring(TTSAppMain &speech, SpeechTaskLists &lists, frmTTSModify &editor);

private:
    SpeechTaskCommands m_commands;
    SpeechTaskViews m_views;
};
