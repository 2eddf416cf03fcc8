/*
 * Applies loaded settings to the speech window's mode controls, fetching the window through the
 * getter on each call. A text or index that matches no choice leaves the control as it was and
 * returns false.
 */
#include "station/speechmodecontrols.h"

#include "speech/ttsappmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace {
// Selects the choice whose text is exactly the given one; false when there is none.
bool selectChoice(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}
} // namespace

void SpeechModeControls::loadSpeechWindow()
{
    // The returned reference is dropped; the call itself makes the window exist.
    m_window();
}

bool SpeechModeControls::setTimeCountPlayTTS(const QString &text)
{
    return selectChoice(m_window().cboTimeCountplayTTS, text);
}

bool SpeechModeControls::setPlayTTSmode(int index)
{
    auto &buttons = m_window().OptPlayTTSmode;
    // Checked before the array is touched: -1 and an index equal to the size are both refused.
    if (index < 0 || index >= int(buttons.size()))
        return false;
    buttons[index]->setChecked(true);
    return true;
}

void SpeechModeControls::setChangeSongToSpeak(Qt::CheckState state)
{
    m_window().chkChangeSongToSpeak->setCheckState(state);
}

bool SpeechModeControls::setPlayMusicNum(const QString &text)
{
    return selectChoice(m_window().cboPlayMusicNum, text);
}
