#include "station/speechtaskwiring.h"

#include "speech/ttsappmain.h"
#include "speechtasks/frmttsmodify.h"
#include "speechtasks/speechtasklists.h"

#include <QTimer>

SpeechTaskWiring::SpeechTaskWiring(TTSAppMain &speech, SpeechTaskLists &lists, frmTTSModify &editor)
    : m_speech(speech),
      m_commands(lists, *speech.speechListViews().taskGrid, *speech.speechListViews().deleteTask, editor, *this),
      m_views(lists, m_commands, editor, *this)
{
    QObject::connect(&speech, &TTSAppMain::speechTaskCommand, &speech,
                     [this](int i) { m_commands.cmdTTSTask_Click(i); });
    const TTSAppMain::SpeechListViews views = speech.speechListViews();
    m_views.bind(views.taskGrid, views.waitingList);
    QObject::connect(&speech, &TTSAppMain::findTasksByDate, &speech,
                     [this](const QDate &from, const QDate &to) { m_views.cmdFindDate_Click(from, to); });
    QObject::connect(&speech, &TTSAppMain::findTasksByName, &speech,
                     [this](const QString &name) { m_views.cmdFindTTSTask_Click(name); });
    QObject::connect(&speech, &TTSAppMain::sortTasksByStart, &speech, [this] { m_views.TTS_listTimeOrder(); });
}

void SpeechTaskWiring::reloadSpeechLists()
{
    m_speech.getTTS_ini();
}

void SpeechTaskWiring::showSpeechWindow()
{
    m_speech.showNormalState();
}

void SpeechTaskWiring::startSpeechChecker()
{
    m_speech.tmrTTScheck->start();
}

QString SpeechTaskWiring::searchText() const
{
    return m_speech.taskSearchText();
}

void SpeechTaskWiring::paintSpeechGrids()
{
    m_speech.HFGD_MColsColor();
}
