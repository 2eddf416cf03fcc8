/*
 * Takes a speech from request to voice in two halves around an optional prompt tone.
 * SpeakBtn_Click checks the request, rewrites the text and lowers the main music; afterTone,
 * called directly or by the tone wait's signal, arranges the background music and hands the text
 * over. m_firstSpeaking and m_isFile carry decisions from the first half to the second, which
 * reads the rest from the window again. Tone and background music share one player, so its state
 * handler has to tell them apart.
 */
#include "speech/speaknow.h"

#include "common/musiclevel.h"
#include "platform/clock.h"
#include "platform/dialogservice.h"
#include "platform/mediaplayer.h"
#include "platform/programfolder.h"
#include "platform/speechvoice.h"
#include "speech/afterspeechcontrol.h"
#include "speech/speakrequest.h"
#include "speech/speaktext.h"
#include "speech/speechmusictarget.h"
#include "speech/ttsappmain.h"

#include <QFileInfo>

namespace {
const QString cantoneseVoice = QStringLiteral("ScanSoft Sin-Ji_Full_22kHz");
} // namespace

SpeakNow::SpeakNow(TTSAppMain &window, SpeechVoice &voice, MediaPlayer &background, AfterSpeechControl &afterSpeech,
                   SpeechMusicTarget &music, MusicLevel &musicLevel, QObject *parent)
    : QObject(parent),
      m_window(window),
      m_voice(voice),
      m_background(background),
      m_afterSpeech(afterSpeech),
      m_music(music),
      m_musicLevel(musicLevel)
{
    // Creates the first ToneWait, which toneWaiting() and the state handler use without a null
    // check.
    setClock(m_steadyClock);
    connect(&background, &MediaPlayer::playStateChanged, this, &SpeakNow::backgroundStateChanged);
}

void SpeakNow::setClock(MonotonicClock &clock)
{
    // Deleting the old wait drops its connection too, so the new one has to be connected again. On
    // the first call the pointer is null, which delete accepts.
    delete m_toneWait;
    m_toneWait = new ToneWait(m_background, clock, this);
    connect(m_toneWait, &ToneWait::finished, this, &SpeakNow::afterTone);
}

bool SpeakNow::SpeakBtn_Click(Caller caller)
{
    TTSAppMain &w = m_window;
    // One cycle at a time: the operator's click and the hourly time wait
    // for it to end, its repeats and the schedulers' hand-over go on.
    if ((caller == Caller::Operator || caller == Caller::Hourly) && speechBusy(w))
        return false;
    const SpeakRequest request = w.speakRequest();
    if (request.voice.isEmpty())
        return false;
    if (request.text.isEmpty()) {
        // Only the operator gets a dialog; the other callers leave a log entry.
        if (caller == Caller::Operator) {
            dialogs().showMessage(QStringLiteral("朗读内容不能为空"), QString());
        } else {
            // A cycle under way ends through the after-speech control.
            w.logSpeechFailure(QStringLiteral("朗读内容为空，本次朗读结束"));
        }
        return false;
    }
    const SpeakText::Compose compose = SpeakText::isCompose(request.text);
    m_isFile = compose.isFile;
    QString text = compose.text;
    // A file name is not converted, since changed characters would name a different file.
    if (request.engineVoice == cantoneseVoice && !compose.isFile)
        text = SpeakText::GBtoBig5(text);
    m_music.stopFades();
    // Must come before the main volume is set to 0 below. On a repeat, or with the voice already
    // speaking, the level read here could be the lowered one, so it is not taken.
    if (m_afterSpeech.savesVolume() && !request.speaking && m_afterSpeech.repeatDone() == 0)
        m_musicLevel.restoreAfterSpeech(m_music.mainVolume());
    text = SpeakText::Dt_Check(text, appClock().now());
    // afterTone reads the text from the window, so the rewritten text has to go back there. At
    // 9:05 in the morning "%Time" becomes "早上9:05" in the box itself.
    if (text != request.text)
        w.setSpeechText(text);
    m_firstSpeaking = m_afterSpeech.repeatDone() == 0;
    if (m_firstSpeaking)
        m_music.setMainVolume(0);
    w.showWordCount(QStringLiteral(" 字数:") + QString::number(text.size()));
    m_afterSpeech.speechStarted();
    w.afterSpeechChanged();
    const QString tone = programFileAnyCase(QStringLiteral("TONE.wav"));
    // The tone precedes only the first speaking of a cycle, and not the resuming of a speech
    // paused midway.
    if (m_firstSpeaking && request.tone && !(request.paused && request.speaking) && QFileInfo::exists(tone)) {
        m_toneWait->start(tone, request.toneVolume);
        return true;
    }
    // The result is true whatever afterTone meets: a failure to speak is reported there, not to
    // the caller.
    afterTone();
    return true;
}

void SpeakNow::afterTone()
{
    TTSAppMain &w = m_window;
    MediaPlayer &background = m_background;
    const QString path = w.backgroundMusic();
    const int backgroundVolume = w.backgroundVolume();
    // Cuts off what still sounds (a tone, earlier music); closing a medium
    // that has ended costs the player time and changes nothing.
    const auto silence = [&background] {
        const int state = background.playState();
        if (state == MediaPlayer::Playing || state == MediaPlayer::Paused || state == MediaPlayer::Transitioning)
            background.setUrl(QString());
    };
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        // On a repeat the background music is left as it is instead of starting over.
        if (m_firstSpeaking) {
            silence();
            w.showBackgroundMusicFound();
            m_music.setMainVolume(0);
            // Cleared before the new address is set, so a failure reported for this file is not
            // wiped out.
            m_backgroundFailed = false;
            background.setVolume(backgroundVolume);
            background.setUrl(path);
        }
    } else {
        silence();
        if (!path.isEmpty())
            w.showBackgroundMusicMissing(path);
        // With no background file to play, the main music takes its place at the background
        // volume.
        m_music.setMainVolume(backgroundVolume);
    }
    const int flags = w.plainTextSpeakFlags() | (m_isFile ? int(SpeechVoice::IsFilename) : 0);
    w.addDebugText(QStringLiteral("Speak"), QString());
    const QString text = w.speechText();
    if (text.isEmpty())
        return;
    const bool paused = w.isPaused();
    // A speech paused midway is not handed over again; the resume below lets it go on.
    if (!(paused && w.isSpeaking())) {
        QString error;
        // A new speech replaces the one in progress: its end is not this one's.
        if (flags & SpeechVoice::PurgeBeforeSpeak)
            m_voice.purge();
        // A result of 0 means failure: the controls return to not speaking and the paused state is
        // kept.
        if (m_voice.speak(text, flags, &error) == 0) {
            w.addDebugText(QStringLiteral("Speak Error: "), error);
            w.logSpeechFailure(QStringLiteral("朗读失败: ") + error);
            w.updateSpeakControls(false, paused);
            return;
        }
    }
    if (paused)
        m_voice.resume();
    w.updateSpeakControls(true, false);
}

void SpeakNow::StopBtn_Click()
{
    m_window.addDebugText(QStringLiteral("Stop"), QString());
    // Purging comes before resuming, so the stopped speech does not sound on when the pause is
    // lifted.
    m_voice.purge();
    if (m_window.isPaused())
        m_voice.resume();
    m_window.updateSpeakControls(false, false);
}

// Loops the background music by starting it again when it stops while the window's stop is
// enabled. The tone uses the same player, and the wait test keeps it from being looped. The
// failure flag is set before stop(), so the Stopped state that follows does not restart an
// unplayable file.
void SpeakNow::backgroundStateChanged(int state)
{
    if (state == MediaPlayer::Ready) {
        // The file could not be played: it stays stopped, and never loops.
        m_backgroundFailed = true;
        m_background.stop();
    } else if (state == MediaPlayer::Stopped && !m_backgroundFailed && m_window.stopEnabled() &&
               !m_toneWait->isWaiting()) {
        m_background.play();
    }
}
