/*
 * Connects the speech window with the task lists in both directions. The window's signals go to
 * the commands or the views, which work on the lists; the lists, commands and views in turn reach
 * the window through the two interfaces this class implements. Starting the timed check is the one
 * call that goes to the scheduling instead.
 */
#include "station/speechtaskwiring.h"

#include "speech/ttsappmain.h"
#include "speechtasks/frmttsmodify.h"
#include "speechtasks/speechtasklists.h"
#include "station/speechscheduling.h"

// m_commands must stay declared before m_views, which is given a reference to it. Both keep
// working through *this, so the object has to stay where it was built.
SpeechTaskWiring::SpeechTaskWiring(TTSAppMain &speech, SpeechTaskLists &lists, frmTTSModify &editor,
                                   SpeechScheduling &scheduling)
    : m_speech(speech),
      m_scheduling(scheduling),
      m_commands(lists, *this, editor, *this),
      m_views(lists, m_commands, editor, *this)
{
    // Binding comes before the connections, so the lists know their view by the time a signal can
    // run a command.
    lists.bind(*this);
    // The window is the context of these connections: they end with the window, not with this
    // object. This object must therefore live as long as the window can emit.
    QObject::connect(&speech, &TTSAppMain::speechTaskCommand, &speech,
                     [this](int i) { m_commands.cmdTTSTask_Click(i); });
    QObject::connect(&speech, &TTSAppMain::playSelectedTask, &speech, [this] { m_views.menuPlayTask_Click(); });
    QObject::connect(&speech, &TTSAppMain::waitingRowOpened, &speech,
                     [this](int row) { m_views.waitingListDoubleClick(row); });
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
    // Turns the timer on without looking at the options; the tick itself passes the mode and the
    // speech box on to the scheduler.
    m_scheduling.startTimedCheck();
}

QString SpeechTaskWiring::searchText() const
{
    return m_speech.taskSearchText();
}

void SpeechTaskWiring::paintSpeechGrids()
{
    m_speech.HFGD_MColsColor();
}

void SpeechTaskWiring::showSpeechModels(QAbstractItemModel &tasks, const QList<int> &taskColumnTwips,
                                        QAbstractItemModel &waiting, const QList<int> &waitingColumnTwips)
{
    // Column widths stay in twips here, 1440 to the inch, so 1500 twips make 100 pixels at 96 dpi.
    m_speech.showSpeechModels(tasks, taskColumnTwips, waiting, waitingColumnTwips);
}

int SpeechTaskWiring::currentTaskRow() const
{
    return m_speech.currentTaskRow();
}

void SpeechTaskWiring::enableTaskDelete(bool on)
{
    m_speech.enableTaskDelete(on);
}

void SpeechTaskWiring::enableWaitingList(bool on)
{
    m_speech.enableWaitingList(on);
}

void SpeechTaskWiring::selectWaitingRow(int row, bool toTop)
{
    m_speech.selectWaitingRow(row, toTop);
}

void SpeechTaskWiring::showWaitingStatus(const QString &text)
{
    m_speech.showWaitingStatus(text);
}

void SpeechTaskWiring::showMaxRowsTip(const QString &text, bool shown)
{
    m_speech.showMaxRowsTip(text, shown);
}
