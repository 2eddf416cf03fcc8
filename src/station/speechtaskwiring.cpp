#include "station/speechtaskwiring.h"

#include "speech/ttsappmain.h"
#include "speechtasks/frmttsmodify.h"
#include "speechtasks/speechtasklists.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

SpeechTaskWiring::SpeechTaskWiring(TTSAppMain &speech, SpeechTaskLists &lists, frmTTSModify &editor)
    : m_speech(speech),
      m_commands(lists, *speech.TTS_HFGD_M, *speech.cmdTTSTask[1], editor, *this),
      m_views(lists, m_commands, editor, *this)
{
    for (int i = 0; i < int(speech.cmdTTSTask.size()); ++i)
        QObject::connect(speech.cmdTTSTask[size_t(i)], &QPushButton::clicked, speech.cmdTTSTask[size_t(i)],
                         [this, i] { m_commands.cmdTTSTask_Click(i); });

    m_views.bind(speech.TTS_HFGD_M, speech.HF_WaitList);
    QObject::connect(speech.cmdFindDate, &QPushButton::clicked, speech.cmdFindDate,
                     [this, &speech] { m_views.cmdFindDate_Click(speech.DTFindMin->date(), speech.DTFindMax->date()); });
    QObject::connect(speech.cmdFindTTSTask, &QPushButton::clicked, speech.cmdFindTTSTask,
                     [this, &speech] { m_views.cmdFindTTSTask_Click(speech.txtFind->text()); });
    QObject::connect(speech.cmdttsSort, &QPushButton::clicked, speech.cmdttsSort, [this] { m_views.TTS_listTimeOrder(); });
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
    return m_speech.txtFind->text();
}

void SpeechTaskWiring::paintSpeechGrids()
{
    m_speech.HFGD_MColsColor();
}
