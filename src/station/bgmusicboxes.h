#pragma once

#include "speech/bgmusictarget.h"

#include <functional>

class TTSAppMain;

// The background-music boxes of the station's windows: the speech window's
// while it has been created; the speech task editor has no box yet.
class BgMusicBoxes final : public BgMusicTarget {
public:
    explicit BgMusicBoxes(std::function<TTSAppMain *()> speechWindowIfOpen);

    QLineEdit *speechWindowBox() override;
    QLineEdit *speechTaskEditorBox() override;

private:
    std::function<TTSAppMain *()> m_speechWindow;
};
