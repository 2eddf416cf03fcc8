#pragma once

#include "speech/bgmusictarget.h"

#include <functional>

class TTSAppMain;
class frmTTSModify;

// The background-music boxes of the station's windows: the speech window's
// once it has been created, the speech task editor's while it is shown.
class BgMusicBoxes final : public BgMusicTarget {
public:
    BgMusicBoxes(std::function<TTSAppMain *()> speechWindowIfMade,
                 std::function<frmTTSModify *()> speechTaskEditorIfMade);

    void setSpeechWindowMusic(const QString &path) override;
    void setSpeechTaskEditorMusic(const QString &path) override;

private:
    std::function<TTSAppMain *()> m_speechWindow;
    std::function<frmTTSModify *()> m_speechTaskEditor;
};
