#pragma once

#include "frame/speechsettingstarget.h"

#include <functional>

class TTSAppMain;

// The speech window's mode controls as the settings loader sets them. The
// window is reached through a getter, so the loader's first touch loads it.
class SpeechModeControls final : public SpeechSettingsTarget {
public:
    explicit SpeechModeControls(std::function<TTSAppMain &()> speechWindow)
        : m_window(std::move(speechWindow))
    {
    }

    void loadSpeechWindow() override;
    bool setTimeCountPlayTTS(const QString &text) override;
    bool setPlayTTSmode(int index) override;
    void setChangeSongToSpeak(Qt::CheckState state) override;
    bool setPlayMusicNum(const QString &text) override;

private:
    std::function<TTSAppMain &()> m_window;
};
