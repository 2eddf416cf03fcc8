/*
 * Drives one speaking from the controls of the speech window: SpeakBtn_Click checks and rewrites
 * the text, lowers the main music and starts the prompt tone, and afterTone sets the background
 * music and hands the text to the voice. Between the two the state lives in the text box,
 * m_firstSpeaking and m_isFile, because afterTone may run later from ToneWait::finished. The
 * background player sounds both tone and music, so backgroundStateChanged must tell the two apart
 * before it loops.
 */
#include "speech/speaknow.h"

#include "common/stationglobals.h"
#include "platform/clock.h"
#include "platform/dialogservice.h"
#include "platform/mediaplayer.h"
#include "platform/programfolder.h"
#include "platform/speechvoice.h"
#include "speech/afterspeechcontrol.h"
#include "speech/speaktext.h"
#include "speech/ttsappmain.h"
#include "store/leadingnumber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {
const QString cantoneseVoice = QStringLiteral("ScanSoft Sin-Ji_Full_22kHz");
} // namespace

SpeakNow::SpeakNow(TTSAppMain &window, SpeechVoice &voice, AfterSpeechControl &afterSpeech, QObject *parent)
    : QObject(parent), m_window(window), m_voice(voice), m_afterSpeech(afterSpeech)
{
    // Comes before the connection below, since backgroundStateChanged reads m_toneWait without a
    // null test.
    setClock(m_steadyClock);
    connect(window.wmpPlayBG, &MediaPlayer::playStateChanged, this, &SpeakNow::backgroundStateChanged);
}

void SpeakNow::setClock(MonotonicClock &clock)
{
    delete m_toneWait;
    m_toneWait = new ToneWait(*m_window.wmpPlayBG, clock, this);
    connect(m_toneWait, &ToneWait::finished, this, &SpeakNow::afterTone);
}

bool SpeakNow::SpeakBtn_Click(Caller caller)
{
    TTSAppMain &w = m_window;
    // One cycle at a time: the operator's click and the hourly time wait
    // for it to end, its repeats and the schedulers' hand-over go on.
    if ((caller == Caller::Operator || caller == Caller::Hourly) && speechBusy(w))
        return false;
    // Refills cboVoice and matches it to VoiceCB as a side effect. An empty result means no
    // display name fits the engine's current voice, and the call is refused.
    if (TTSAppMain::voiceNameMap(w.cboVoice, w.VoiceCB, -1).isEmpty())
        return false;
    if (w.MainTxtBox->toPlainText().isEmpty()) {
        if (caller == Caller::Operator) {
            dialogs().showMessage(QStringLiteral("朗读内容不能为空"), QString());
        } else {
            // A cycle under way ends through the after-speech control.
            log(QStringLiteral("朗读内容为空，本次朗读结束"));
        }
        return false;
    }
    const SpeakText::Compose compose = SpeakText::isCompose(w.MainTxtBox->toPlainText());
    m_isFile = compose.isFile;
    QString text = compose.text;
    if (w.VoiceCB->currentText() == cantoneseVoice && !compose.isFile)
        text = SpeakText::GBtoBig5(text);
    if (m_hooks.stopFades)
        m_hooks.stopFades();
    // Saved before the volume is set to 0 below, and just for a first speaking with nothing
    // sounding; a repeat would save the lowered volume.
    if (m_afterSpeech.savesVolume() && !w.speaking && speechRepeatDone == 0 && m_hooks.mainVolume)
        savedMusicVolume = m_hooks.mainVolume();
    text = SpeakText::Dt_Check(text, appClock().now());
    if (text != w.MainTxtBox->toPlainText())
        w.MainTxtBox->setPlainText(text);
    m_firstSpeaking = speechRepeatDone == 0;
    if (m_firstSpeaking && m_hooks.setMainVolume)
        m_hooks.setMainVolume(0);
    w.Label14->setText(QStringLiteral(" 字数:") + QString::number(text.size()));
    m_afterSpeech.speechStarted();
    w.afterSpeechChanged();
    const QString tone = programFileAnyCase(QStringLiteral("TONE.wav"));
    // A paused speech that is being resumed gets no tone, nor does a repeat.
    if (m_firstSpeaking && w.chkMTone->isChecked() && !(w.paused && w.speaking) && QFileInfo::exists(tone)) {
        m_toneWait->start(tone, w.VolumeSldr->value());
        return true;
    }
    afterTone();
    return true;
}

void SpeakNow::afterTone()
{
    TTSAppMain &w = m_window;
    MediaPlayer &background = *w.wmpPlayBG;
    const QString path = w.txtBG_path->text();
    const int backgroundVolume = leadingInt(w.cboM_mscVlm->currentText());
    const auto setMain = [this](int volume) {
        if (m_hooks.setMainVolume)
            m_hooks.setMainVolume(volume);
    };
    // Cuts off what still sounds (a tone, earlier music); closing a medium
    // that has ended costs the player time and changes nothing.
    const auto silence = [&background] {
        const int state = background.playState();
        if (state == MediaPlayer::Playing || state == MediaPlayer::Paused || state == MediaPlayer::Transitioning)
            background.setUrl(QString());
    };
    // With an existing file the main player goes to 0 and the file plays at the chosen volume.
    // Without one the main music itself serves as background, so a choice of "30" sets the main
    // player to 30. Repeats leave a running file alone.
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        if (m_firstSpeaking) {
            silence();
            w.txtBG_path->setStyleSheet(QStringLiteral("color: black;"));
            setMain(0);
            // Cleared after silence() and before the new file loads, so what the old medium
            // reports is forgotten and a failure of the new one is kept.
            m_backgroundFailed = false;
            background.setVolume(backgroundVolume);
            background.setUrl(path);
        }
    } else {
        silence();
        if (!path.isEmpty()) {
            w.txtBG_path->setStyleSheet(QStringLiteral("color: red;"));
            w.txtBG_path->setText(QStringLiteral("路径错误：") + path);
        }
        setMain(backgroundVolume);
    }
    w.chkSpFlagIsFilename->setChecked(false);
    w.speakFlags &= ~SpeechVoice::IsFilename;
    const int flags = w.speakFlags | (m_isFile ? int(SpeechVoice::IsFilename) : 0);
    w.addDebugText(QStringLiteral("Speak"), QString());
    const QString text = w.MainTxtBox->toPlainText();
    if (text.isEmpty())
        return;
    // When paused in mid-speech nothing new is queued; the call just resumes below.
    if (!(w.paused && w.speaking)) {
        QString error;
        // A new speech replaces the one in progress: its end is not this one's.
        if (flags & SpeechVoice::PurgeBeforeSpeak)
            m_voice.purge();
        if (m_voice.speak(text, flags, &error) == 0) {
            w.addDebugText(QStringLiteral("Speak Error: "), error);
            log(QStringLiteral("朗读失败: ") + error);
            w.updateSpeakControls(false, w.paused);
            return;
        }
    }
    if (w.paused)
        m_voice.resume();
    w.updateSpeakControls(true, false);
}

void SpeakNow::StopBtn_Click()
{
    m_window.addDebugText(QStringLiteral("Stop"), QString());
    m_voice.purge();
    if (m_window.paused)
        m_voice.resume();
    m_window.updateSpeakControls(false, false);
}

// Loops the music by playing again when it stops while StopBtn is enabled. The tone stops in the
// same way, but this slot was connected before ToneWait's, so isWaiting() is still true when the
// tone ends and it is not replayed.
void SpeakNow::backgroundStateChanged(int state)
{
    MediaPlayer &background = *m_window.wmpPlayBG;
    if (state == MediaPlayer::Ready) {
        // The file could not be played: it stays stopped, and never loops.
        m_backgroundFailed = true;
        // The flag is set first, so a Stopped state brought by stop() does not start the file
        // again.
        background.stop();
    } else if (state == MediaPlayer::Stopped && !m_backgroundFailed && m_window.StopBtn->isEnabled()
               && !m_toneWait->isWaiting()) {
        background.play();
    }
}

void SpeakNow::log(const QString &line)
{
    if (m_log)
        m_log(line);
}
