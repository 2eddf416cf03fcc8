/*
 * Passes the after-speech control's questions and orders on to the speech window's controls and
 * the music hooks. A hook that is not set is skipped, and an unset dueRowOpen counts as no due
 * row, while the window's controls are used directly and must exist.
 */
#include "speech/afterspeechlinks.h"

#include "platform/mediaplayer.h"
#include "speech/ttsappmain.h"
#include "store/leadingnumber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QRadioButton>

bool AfterSpeechLinks::speaking() const
{
    // Waiting for the tone counts as speaking; otherwise the check timer would take the time
    // before the voice starts for the end of the speech.
    return m_window.speaking || (m_window.speakNow() && m_window.speakNow()->toneWaiting());
}

void AfterSpeechLinks::speakAgain()
{
    m_window.SpeakBtn_Click(SpeakNow::Caller::Repeat);
}

void AfterSpeechLinks::endBackground()
{
    // Stop off first, or the background player's loop would start it again.
    m_window.updateSpeakControls(false, false);
    m_window.wmpPlayBG->stop();
}

bool AfterSpeechLinks::dueRowOpen() const
{
    return m_window.dueRowOpen && m_window.dueRowOpen();
}

bool AfterSpeechLinks::changeSongAfterSpeech() const
{
    return m_window.chkChangeSongToSpeak->isChecked() && m_window.OptPlayTTSmode[1]->isChecked();
}

void AfterSpeechLinks::stopMainPlayer()
{
    if (m_hooks.stopMainPlayer)
        m_hooks.stopMainPlayer();
}

int AfterSpeechLinks::backgroundVolume() const
{
    return leadingInt(m_window.cboM_mscVlm->currentText());
}

void AfterSpeechLinks::setMainVolume(int volume)
{
    if (m_hooks.setMainVolume)
        m_hooks.setMainVolume(volume);
}

void AfterSpeechLinks::setVolumeSlider(int volume)
{
    if (m_hooks.setVolumeSlider)
        m_hooks.setVolumeSlider(volume);
}

void AfterSpeechLinks::clearSpeechStatus()
{
    if (m_hooks.setSpeechPanel)
        m_hooks.setSpeechPanel(QString());
    // The bar goes to 0 even when no panel hook is set.
    m_window.PrBrVlmShow->setValue(0);
}
