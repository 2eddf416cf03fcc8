#pragma once

#include "speech/afterspeechtarget.h"
#include "speech/speaknow.h"

class TTSAppMain;

// The after-speech control's hold on the speech window's controls and,
// through the station's music hooks, on the main player, its volume slider
// and status panel 3.
class AfterSpeechLinks final : public AfterSpeechTarget {
public:
    explicit AfterSpeechLinks(TTSAppMain &window) : m_window(window) {}

    void setMusicHooks(SpeakNow::MusicHooks hooks) { m_hooks = std::move(hooks); }

    bool speaking() const override;
    void speakAgain() override;
    void endBackground() override;
    bool dueRowOpen() const override;
    bool changeSongAfterSpeech() const override;
    void stopMainPlayer() override;
    int backgroundVolume() const override;
    void setMainVolume(int volume) override;
    void setVolumeSlider(int volume) override;
    void clearSpeechStatus() override;

private:
    TTSAppMain &m_window;
    SpeakNow::MusicHooks m_hooks;
};
