#include "station/scripteditorlinks.h"

#include "speech/scriptlisttab.h"
#include "speech/ttsappmain.h"
#include "speechtasks/frmttsmodify.h"

#include <QPlainTextEdit>
#include <QTabWidget>

ScriptEditorLinks::ScriptEditorLinks(std::function<TTSAppMain &()> speechWindow,
                                     std::function<frmTTSModify &()> speechTaskEditor)
    : m_speechWindow(std::move(speechWindow)), m_speechTaskEditor(std::move(speechTaskEditor))
{
}

void ScriptEditorLinks::refreshScripts()
{
    m_speechWindow().scriptList->get_Pstn();
}

void ScriptEditorLinks::listen(const QString &text)
{
    TTSAppMain &speech = m_speechWindow();
    speech.MainTxtBox->setPlainText(text);
    speech.TTS_Tab->setCurrentIndex(0);
}

void ScriptEditorLinks::createTask(const QString &, const QString &)
{
    m_speechTaskEditor().showNormalState();
}
