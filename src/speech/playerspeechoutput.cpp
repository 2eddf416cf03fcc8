/*
 * Forwards both calls straight to the player and keeps no playback state.
 */
#include "speech/playerspeechoutput.h"

#include "platform/mediaplayer.h"

void PlayerSpeechOutput::playFile(const QString &path)
{
    m_player.setUrl(path);
}

void PlayerSpeechOutput::stop()
{
    m_player.stop();
}
