/*
 * Carries a script's text from the script editor into the speech window or a new speech task. Both
 * windows are fetched through getters at the time of the call, not at construction.
 */
#include "station/scripteditorlinks.h"

#include "speech/ttsappmain.h"
#include "speechtasks/frmttsmodify.h"

ScriptEditorLinks::ScriptEditorLinks(std::function<TTSAppMain &()> speechWindow,
                                     std::function<frmTTSModify &()> speechTaskEditor)
    : m_speechWindow(std::move(speechWindow)),
      m_speechTaskEditor(std::move(speechTaskEditor))
{
}

void ScriptEditorLinks::refreshScripts()
{
    m_speechWindow().reloadScripts();
}

void ScriptEditorLinks::listen(const QString &text)
{
    TTSAppMain &speech = m_speechWindow();
    speech.setSpeechText(text);
    speech.showTaskTab();
}

void ScriptEditorLinks::createTask(const QString &topic, const QString &text)
{
    m_speechWindow().newSpeechTask();
    frmTTSModify &editor = m_speechTaskEditor();
    // Visibility is the sign that the command opened the editor; a hidden editor keeps its fields
    // untouched.
    if (!editor.isVisible())
        return;
    editor.fillNameAndContent(topic, text);
}
