/*
 * Finds the two background-music boxes anew on each call by asking the callbacks for the windows,
 * so no pointer is kept; the result is null when there is no box to offer.
 */
#include "station/bgmusicboxes.h"

#include "speech/ttsappmain.h"
#include "speechtasks/frmttsmodify.h"

BgMusicBoxes::BgMusicBoxes(std::function<TTSAppMain *()> speechWindowIfMade,
                           std::function<frmTTSModify *()> speechTaskEditorIfMade)
    : m_speechWindow(std::move(speechWindowIfMade)), m_speechTaskEditor(std::move(speechTaskEditorIfMade))
{
}

QLineEdit *BgMusicBoxes::speechWindowBox()
{
    TTSAppMain *speech = m_speechWindow();
    return speech ? speech->txtBG_path : nullptr;
}

QLineEdit *BgMusicBoxes::speechTaskEditorBox()
{
    frmTTSModify *editor = m_speechTaskEditor();
    return editor && editor->isVisible() ? editor->txtTTS_BGmusic : nullptr;
}
