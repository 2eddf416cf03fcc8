#pragma once

#include "speech/speechaudiooutput.h"

class MediaPlayer;

// Sounds the synthesised speech through one of the station's players; the
// player starts a file as soon as it is given its address.
class PlayerSpeechOutput final : public SpeechAudioOutput {
public:
    explicit PlayerSpeechOutput(MediaPlayer &player) : m_player(player) {}

    void playFile(const QString &path) override;
    void stop() override;

private:
    MediaPlayer &m_player;
};
