/*
 * Drives timed and loop speech from three timers of the speech window. Each tick reads the clock,
 * the mode buttons and the speech switch afresh and hands them to a scheduler, which acts back
 * through the SpeechScheduleTarget methods here: they speak a row, mark it or write the texts. The
 * links to the rest of the console are optional; an unset one is skipped, or counts as speech
 * being off.
 */
#include "station/speechscheduling.h"

#include "common/stationglobals.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "speech/ttsappmain.h"
#include "speechtasks/speechtaskfile.h"
#include "speechtasks/speechtasklists.h"
#include "speechtasks/speechtaskvoice.h"
#include "store/class1.h"
#include "store/leadingnumber.h"
#include "store/messagelog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

// m_links and m_clock are declared ahead of the schedulers, so they exist before the schedulers
// are built and until after these are destroyed. Keep that order in the class.
SpeechScheduling::SpeechScheduling(TTSAppMain &speech, SpeechTaskLists &lists, Links links)
    : m_speech(speech), m_lists(lists), m_links(std::move(links)), m_contents(programFolder()),
      m_timed(lists.store().today(), *this,
              [this](bool newDay) {
                  if (m_links.rebuild)
                      m_links.rebuild(newDay);
              }),
      m_loop(lists.store().today(), *this, m_clock)
{
    // The window is the context of these connections, so they end with it, while the callbacks use
    // this object.
    QObject::connect(speech.tmrTTScheck, &QTimer::timeout, &speech, [this] { tmrTTScheck_Timer(); });
    QObject::connect(speech.tmrDelay, &QTimer::timeout, &speech, [this] { tmrDelay_Timer(); });
    QObject::connect(speech.tmrNow, &QTimer::timeout, &speech, [this] { tmrNow_Timer(); });
    speech.dueRowOpen = [this] { return m_timed.dueRowOpen(appClock().now()); };
    listRebuilt();
}

void SpeechScheduling::listRebuilt()
{
    m_timed.listRebuilt(appClock().now());
}

LoopSpeechScheduler::Mode SpeechScheduling::mode() const
{
    // Button 0 is not tested: with buttons 1 and 2 both unchecked the mode is Timed.
    if (m_speech.OptPlayTTSmode[1]->isChecked())
        return LoopSpeechScheduler::MusicLoop;
    if (m_speech.OptPlayTTSmode[2]->isChecked())
        return LoopSpeechScheduler::DelayLoop;
    return LoopSpeechScheduler::Timed;
}

bool SpeechScheduling::speechOn() const
{
    return m_links.speechOn && m_links.speechOn();
}

void SpeechScheduling::tmrTTScheck_Timer()
{
    m_timed.tmrTTScheck(appClock().now(), mode() == LoopSpeechScheduler::Timed, speechOn());
    m_speech.Label14->setText(TimedSpeechScheduler::wordCountText(m_speech.MainTxtBox->toPlainText()));
}

void SpeechScheduling::tmrDelay_Timer()
{
    // Minutes are marked only while the checker runs: it is off while
    // speech tasks are off and outside the working day.
    const bool marking = mode() == LoopSpeechScheduler::Timed && speechOn() && m_speech.tmrTTScheck->isActive();
    m_timed.tmrDelay(appClock().now(), m_speech.mayStartScheduledSpeech(), marking);
}

void SpeechScheduling::tmrNow_Timer()
{
    // One reading serves the loop scheduler and Label10, so the second shown is the one the loop
    // was judged by.
    const QDateTime now = appClock().now();
    LoopSpeechScheduler::Controls c;
    c.mode = mode();
    c.speechOn = speechOn();
    c.songs = leadingInt(m_speech.cboPlayMusicNum->currentText());
    c.seconds = leadingInt(m_speech.cboTimeCountplayTTS->currentText());
    c.changeSong = m_speech.chkChangeSongToSpeak->isChecked();
    c.busy = speechBusy(m_speech);
    m_loop.tmrNow(now, c);
    if (m_links.statusPanel) {
        // Label k shows panel k + 2, so label 0 shows panel 2 and label 1 panel 3.
        for (int k = 0; k < int(m_speech.lblStsBar.size()); ++k) {
            const QString text = m_links.statusPanel(k + 2);
            if (m_speech.lblStsBar[size_t(k)]->text() != text)
                m_speech.lblStsBar[size_t(k)]->setText(text);
        }
    }
    m_speech.Label10->setText(now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

SpeechScheduleTarget::Start SpeechScheduling::iniToSpeek(const WaitingRow &row)
{
    Class1 ttsIni;
    ttsIni.SpecifyIni(SpeechTaskFile::station().path());
    SpeechTaskVoice voice;
    const Start start = SpeechTaskVoice::read(ttsIni, m_contents, row.occurrence.task, row.occurrence.name, voice);
    // A failed read returns before the voice console is touched, so its text and settings stay as
    // they were.
    if (start != Start::Started)
        return start;
    // 0 gives false and 1 gives true; another number leaves the optional empty, which passes on no
    // choice of tone.
    std::optional<bool> tone;
    if (voice.tone == 0 || voice.tone == 1)
        tone = voice.tone == 1;
    m_speech.loadVoiceSettings({voice.rate, voice.textVolume, voice.speaker, voice.backgroundMusic,
                                voice.backgroundVolume, tone});
    // Set before the speak call, so this row does not run with the total an earlier speech left in
    // the shared variable.
    speechRepeatTotal = voice.frequency;
    m_speech.MainTxtBox->setPlainText(voice.text);
    // Nothing handed to the voice (no voice, say): the row is not spoken.
    return m_speech.SpeakBtn_Click(SpeakNow::Caller::Scheduler) ? Start::Started : Start::Unspeakable;
}

void SpeechScheduling::WL_CellForeColor(int intRowVal, WaitingRow::State state)
{
    m_lists.WL_CellForeColor(intRowVal, state);
}

void SpeechScheduling::setWaitingStatus(const QString &text)
{
    m_speech.Label15->setText(text);
}

void SpeechScheduling::setSpeechPanel(const QString &text)
{
    if (m_links.setSpeechPanel)
        m_links.setSpeechPanel(text);
}

void SpeechScheduling::log(const QString &line)
{
    logLine(line);
}

void SpeechScheduling::nextSong()
{
    if (m_links.nextSong)
        m_links.nextSong();
}
