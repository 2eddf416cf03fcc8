/*
 * Passes a background-music path on to the windows that show it, asking a getter for the window on
 * each call, so a window created later is found without registering and a null one is skipped.
 */
#include "station/bgmusicboxes.h"

#include "speech/ttsappmain.h"
#include "speechtasks/frmttsmodify.h"

BgMusicBoxes::BgMusicBoxes(std::function<TTSAppMain *()> speechWindowIfMade,
                           std::function<frmTTSModify *()> speechTaskEditorIfMade)
    : m_speechWindow(std::move(speechWindowIfMade)),
      m_speechTaskEditor(std::move(speechTaskEditorIfMade))
{
}

void BgMusicBoxes::setSpeechWindowMusic(const QString &path)
{
    if (TTSAppMain *speech = m_speechWindow())
        speech->setBackgroundMusic(path);
}

void BgMusicBoxes::setSpeechTaskEditorMusic(const QString &path)
{
    frmTTSModify *editor = m_speechTaskEditor();
    if (editor && editor->isVisible())
        editor->setBackgroundMusic(path);
}
