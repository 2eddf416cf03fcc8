/*
 * Fetches the speech window at each call and hands back the window's own verdict where it gives
 * one.
 */
#include "station/speechmodecontrols.h"

#include "speech/ttsappmain.h"

void SpeechModeControls::loadSpeechWindow()
{
    // Called only for the getter's side effect; the returned reference is dropped.
    m_window();
}

bool SpeechModeControls::setTimeCountPlayTTS(const QString &text)
{
    return m_window().setTimeCountPlayTTS(text);
}

bool SpeechModeControls::setPlayTTSmode(int index)
{
    return m_window().setPlayTTSmode(index);
}

void SpeechModeControls::setChangeSongToSpeak(Qt::CheckState state)
{
    m_window().setChangeSongToSpeak(state);
}

bool SpeechModeControls::setPlayMusicNum(const QString &text)
{
    return m_window().setPlayMusicNum(text);
}
