/*
 * Passes each request of the after-speech control on to the window, player or list that carries it
 * out. It keeps only references, so each answer is read at the moment of the call, and the four
 * objects must outlive it.
 */
#include "speech/afterspeechlinks.h"

#include "platform/mediaplayer.h"
#include "speech/speechlisttarget.h"
#include "speech/speechmusictarget.h"
#include "speech/ttsappmain.h"

bool AfterSpeechLinks::speaking() const
{
    // The waiting tone counts as speaking; otherwise a check during it would take the speech for
    // finished and start a repeat or end the cycle.
    return m_window.isSpeaking() || m_window.toneWaiting();
}

void AfterSpeechLinks::speakAgain()
{
    m_window.SpeakBtn_Click(SpeakNow::Caller::Repeat);
}

void AfterSpeechLinks::endBackground()
{
    // Stop off first, or the background player's loop would start it again.
    m_window.updateSpeakControls(false, false);
    m_background.stop();
}

bool AfterSpeechLinks::dueRowOpen() const
{
    return m_lists.dueRowOpen();
}

bool AfterSpeechLinks::changeSongAfterSpeech() const
{
    return m_window.changeSongAfterSpeech();
}

void AfterSpeechLinks::stopMainPlayer()
{
    m_music.stopMainPlayer();
}

int AfterSpeechLinks::backgroundVolume() const
{
    return m_window.backgroundVolume();
}

void AfterSpeechLinks::setMainVolume(int volume)
{
    m_music.setMainVolume(volume);
}

void AfterSpeechLinks::setVolumeSlider(int volume)
{
    m_music.setVolumeSlider(volume);
}

void AfterSpeechLinks::clearSpeechStatus()
{
    m_music.setSpeechPanel(QString());
    m_window.showVoiceLevel(0);
}
