// The speech window's side of the speak-now sequence and the after-speech
// cycle: what the sequence reads and shows, the hourly time, the speak
// controls and the busy state.
#include "speech/ttsappmain.h"

#include "platform/mediaplayer.h"
#include "platform/programfolder.h"
#include "platform/speechvoice.h"
#include "speech/afterspeechcontrol.h"
#include "speech/afterspeechrunner.h"
#include "speech/speakrequest.h"
#include "speech/speechfiles.h"
#include "store/leadingnumber.h"
#include "store/messagelog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

// Returns false without speaking when no speak-now sequence has been set.
bool TTSAppMain::SpeakBtn_Click(SpeakNow::Caller caller)
{
    return m_speakNow && m_speakNow->SpeakBtn_Click(caller);
}

void TTSAppMain::StopBtn_Click()
{
    if (m_speakNow)
        m_speakNow->StopBtn_Click();
}

// Gathers the controls' state at the moment of the call into one value. The speaking and paused
// states are those last stored by updateSpeakControls.
SpeakRequest TTSAppMain::speakRequest()
{
    SpeakRequest request;
    request.voice = m_voiceNames.voiceNameMap(cboVoice, VoiceCB, -1);
    request.engineVoice = VoiceCB->currentText();
    request.text = MainTxtBox->toPlainText();
    request.tone = chkMTone->isChecked();
    // The tone has no volume control of its own: the speech slider sets it, as it does in
    // playTone.
    request.toneVolume = VolumeSldr->value();
    request.speaking = m_speaking;
    request.paused = m_paused;
    return request;
}

QString TTSAppMain::speechText() const
{
    return MainTxtBox->toPlainText();
}

void TTSAppMain::setSpeechText(const QString &text)
{
    MainTxtBox->setPlainText(text);
}

void TTSAppMain::showWordCount(const QString &label)
{
    Label14->setText(label);
}

QString TTSAppMain::backgroundMusic() const
{
    return txtBG_path->text();
}

int TTSAppMain::backgroundVolume() const
{
    return leadingInt(cboM_mscVlm->currentText());
}

void TTSAppMain::setBackgroundMusic(const QString &path)
{
    txtBG_path->setText(path);
}

void TTSAppMain::showBackgroundMusicFound()
{
    txtBG_path->setStyleSheet(QStringLiteral("color: black;"));
}

void TTSAppMain::showBackgroundMusicMissing(const QString &path)
{
    txtBG_path->setStyleSheet(QStringLiteral("color: red;"));
    // The prefix becomes part of the box's text, and backgroundMusic returns that text as it
    // stands.
    txtBG_path->setText(QStringLiteral("路径错误：") + path);
}

// More than a read: the file name box is unticked and stays so, because the text to be spoken is
// then taken as words, not as a path.
int TTSAppMain::plainTextSpeakFlags()
{
    chkSpFlagIsFilename->setChecked(false);
    // Unticking sends toggled only if the box was ticked, so the bit is cleared here as well and
    // the returned flags cannot carry it.
    m_speakFlags &= ~SpeechVoice::IsFilename;
    return m_speakFlags;
}

bool TTSAppMain::toneWaiting() const
{
    return m_speakNow && m_speakNow->toneWaiting();
}

void TTSAppMain::showVoiceLevel(int level)
{
    PrBrVlmShow->setValue(level);
}

bool TTSAppMain::changeSongAfterSpeech() const
{
    // Mode 1 is the one that speaks after a number of songs; in the other modes the tick has no
    // effect here.
    return chkChangeSongToSpeak->isChecked() && OptPlayTTSmode[1]->isChecked();
}

void TTSAppMain::logSpeechFailure(const QString &line)
{
    // A voice that cannot speak fails every speech alike: one line tells it.
    if (line == m_lastSpeechFailure)
        return;
    // Remembered until updateSpeakControls reports that speaking has begun. After that, the same
    // failure is logged again.
    m_lastSpeechFailure = line;
    logLine(line);
}

// Speaks the time once, without tone or background music. The operator's tone choice is put back
// afterwards, but the text box keeps the time and the music path stays empty.
void TTSAppMain::speakHourlyTime(const QString &text)
{
    const bool toneWanted = chkMTone->isChecked();
    m_afterSpeech->setRepeatTotal(1);
    MainTxtBox->setPlainText(text);
    // speakRequest reads this box, so it is unticked before the sequence is started and restored
    // after the call returns.
    chkMTone->setChecked(false);
    txtBG_path->clear();
    SpeakBtn_Click(SpeakNow::Caller::Hourly);
    chkMTone->setChecked(toneWanted);
}

void TTSAppMain::playTone()
{
    // Set before the file is handed over, so the player already has the right level when it gets
    // the tone.
    wmpPlayBG->setVolume(VolumeSldr->value());
    wmpPlayBG->setUrl(programFileAnyCase(QStringLiteral("TONE.wav")));
}

bool TTSAppMain::stopEnabled() const
{
    return m_busy.stopEnabled();
}

bool TTSAppMain::afterSpeechTimerActive() const
{
    return m_busy.afterSpeechTimerActive();
}

bool TTSAppMain::backgroundPlaying() const
{
    return m_busy.backgroundPlaying();
}

// True while a tone is still waiting or a file is being saved, neither of which m_speaking shows.
bool TTSAppMain::speechWorkRunning() const
{
    return toneWaiting() || (m_files && m_files->saving());
}

bool TTSAppMain::mayStartScheduledSpeech() const
{
    return m_busy.openForHandOver() && !speechWorkRunning();
}

void TTSAppMain::afterSpeechChanged()
{
    // The runner takes in the change first. The controls are then refreshed with unchanged states,
    // because the after-speech timer also decides whether speaking is allowed.
    m_afterSpeechRunner->controlChanged();
    updateSpeakControls(m_speaking, m_paused);
}

// Stores both states and sets the controls from them, so a change of state should go through here
// rather than be written to the members directly.
void TTSAppMain::updateSpeakControls(bool isSpeaking, bool isPaused)
{
    for (QAction *item : {menuFileOpenText, menuFileSpeakWave, menuFileSaveToWave})
        item->setEnabled(!isSpeaking);
    for (QPushButton *button : {cmdOpenWavFile, cmdImportTXT, cmdNone})
        button->setEnabled(!isSpeaking);
    // Speaking and saving wait for the whole cycle, its tone and repeats included.
    m_busy.setSpeaking(isSpeaking);
    // Covers the pauses in which nothing is spoken but the work is not over. With a tone waiting
    // and isSpeaking false, the text can be opened but speaking and saving stay disabled.
    const bool held = m_busy.afterSpeechTimerActive() || speechWorkRunning();
    for (QPushButton *button : {SpeakBtn, cmdToSaveFile})
        button->setEnabled(!isSpeaking && !held);
    // Replaces the setting from the loop above, which does not take held into account.
    menuFileSaveToWave->setEnabled(!isSpeaking && !held);
    StopBtn->setEnabled(isSpeaking);
    SkipBtn->setEnabled(isSpeaking && !isPaused);
    PauseBtn->setEnabled(isSpeaking);
    // PauseBtn_Click compares this caption to choose its action, so the two words must match
    // there.
    PauseBtn->setText(isPaused ? QStringLiteral("Resume") : QStringLiteral("Pause"));
    m_speaking = isSpeaking;
    m_paused = isPaused;
    // A speech that has begun ends the run of equal failures, so the next one is logged even with
    // the same wording.
    if (isSpeaking)
        m_lastSpeechFailure.clear();
}
