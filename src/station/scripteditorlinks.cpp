#include "station/scripteditorlinks.h"

#include "speech/scriptlisttab.h"
#include "speech/ttsappmain.h"
#include "speechtasks/frmttsmodify.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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

void ScriptEditorLinks::createTask(const QString &topic, const QString &text)
{
    m_speechWindow().cmdTTSTask[0]->click();
    frmTTSModify &editor = m_speechTaskEditor();
    if (!editor.isVisible())
        return;
    editor.fillNameAndContent(topic, text);
}
