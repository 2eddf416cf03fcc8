#include "station/bgmusicboxes.h"

#include "speech/ttsappmain.h"

BgMusicBoxes::BgMusicBoxes(std::function<TTSAppMain *()> speechWindowIfOpen)
    : m_speechWindow(std::move(speechWindowIfOpen))
{
}

QLineEdit *BgMusicBoxes::speechWindowBox()
{
    TTSAppMain *speech = m_speechWindow();
    return speech ? speech->txtBG_path : nullptr;
}

QLineEdit *BgMusicBoxes::speechTaskEditorBox()
{
    return nullptr;
}
