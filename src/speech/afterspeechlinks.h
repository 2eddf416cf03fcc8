#pragma once

#include "speech/afterspeechtarget.h"

class MediaPlayer;
class SpeechListTarget;
class SpeechMusicTarget;
class TTSAppMain;

// The after-speech control's hold on the speech window, its background
// player and waiting list and, through the station's music target, on the
// main player, its volume slider and status panel 3.
class AfterSpeechLinks final : public AfterSpeechTarget {
public:
    AfterSpeechLinks(TTSAppMain &window, MediaPlayer &background, SpeechListTarget &lists, SpeechMusicTarget &music)
        : m_window(window),
          m_background(background),
          m_lists(lists),
          m_music(music)
    {
    }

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
    MediaPlayer &m_background;
    SpeechListTarget &m_lists;
    SpeechMusicTarget &m_music;
};
