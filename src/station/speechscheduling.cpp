/*
 * Drives two schedulers from three timers: tmrTTScheck and tmrDelay feed the timed scheduler,
 * while tmrNow feeds the loop scheduler and refreshes the speech window's status boxes and clock.
 * The ticks pass in the time and the window's settings as arguments, and the schedulers act by
 * calling back through SpeechScheduleTarget, whose methods here forward to the speech window, the
 * waiting list, the station or the log. Both schedulers refer to today's list in the store.
 */
#include "station/speechscheduling.h"

#include "common/namedtimer.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "speech/afterspeechcontrol.h"
#include "speech/ttsappmain.h"
#include "speechtasks/speechtaskfile.h"
#include "speechtasks/speechtasklists.h"
#include "speechtasks/speechtaskvoice.h"
#include "store/class1.h"
#include "store/messagelog.h"

#include <QTimer>

// Members are built in the order the header declares them, so m_contents and m_clock exist before
// the schedulers that need them. The schedulers receive *this while it is still under
// construction.
SpeechScheduling::SpeechScheduling(TTSAppMain &speech, SpeechTaskLists &lists, SongsSinceSpeech &songs,
                                   SpeechSchedulingTarget &station)
    : m_speech(speech),
      m_lists(lists),
      m_station(station),
      m_contents(programFolder()),
      m_timed(lists.store().today(), *this, [this](bool newDay) { m_station.rebuildSpeechDay(newDay); }),
      m_loop(lists.store().today(), *this, m_clock, songs),
      tmrTTScheck(namedTimer(QStringLiteral("tmrTTScheck"), 10000, nullptr)),
      tmrDelay(namedTimer(QStringLiteral("tmrDelay"), 3000, nullptr)),
      tmrNow(namedTimer(QStringLiteral("tmrNow"), 1000, nullptr))
{
    // The lambdas capture this without a context object. That holds because this object owns the
    // timers, so they cannot fire after it is gone.
    QObject::connect(tmrTTScheck.get(), &QTimer::timeout, [this] { tmrTTScheck_Timer(); });
    QObject::connect(tmrDelay.get(), &QTimer::timeout, [this] { tmrDelay_Timer(); });
    QObject::connect(tmrNow.get(), &QTimer::timeout, [this] { tmrNow_Timer(); });
    // The timed scheduler takes in the present list before the first tick can reach it.
    listRebuilt();
    tmrNow->start();
    tmrTTScheck->start();
    tmrDelay->start();
}

// Defined here because the header only forward-declares QTimer, and unique_ptr needs the full type
// to delete it.
SpeechScheduling::~SpeechScheduling() = default;

void SpeechScheduling::startTimedCheck()
{
    // Starting a running timer restarts it, so the next check then comes a full 10 seconds after
    // this call.
    tmrTTScheck->start();
}

void SpeechScheduling::stopTimedCheck()
{
    tmrTTScheck->stop();
}

bool SpeechScheduling::timedCheckRunning() const
{
    return tmrTTScheck->isActive();
}

bool SpeechScheduling::dueRowOpen() const
{
    return m_timed.dueRowOpen(appClock().now());
}

void SpeechScheduling::listRebuilt()
{
    m_timed.listRebuilt(appClock().now());
}

LoopSpeechScheduler::Mode SpeechScheduling::mode() const
{
    // Any index other than 1 or 2 counts as Timed.
    switch (m_speech.playTTSmode()) {
    case 1: return LoopSpeechScheduler::MusicLoop;
    case 2: return LoopSpeechScheduler::DelayLoop;
    default: return LoopSpeechScheduler::Timed;
    }
}

bool SpeechScheduling::speechOn() const
{
    return m_station.speechOn();
}

void SpeechScheduling::tmrTTScheck_Timer()
{
    // The scheduler is called in the loop modes too and is told through the flag that its mode is
    // not chosen. The word count below is refreshed in any mode.
    m_timed.tmrTTScheck(appClock().now(), mode() == LoopSpeechScheduler::Timed, speechOn());
    m_speech.showWordCount(TimedSpeechScheduler::wordCountText(m_speech.speechText()));
}

void SpeechScheduling::tmrDelay_Timer()
{
    // Minutes are marked only while the checker runs: it is off while
    // speech tasks are off and outside the working day.
    const bool marking = mode() == LoopSpeechScheduler::Timed && speechOn() && timedCheckRunning();
    m_timed.tmrDelay(appClock().now(), m_speech.mayStartScheduledSpeech(), marking);
}

void SpeechScheduling::tmrNow_Timer()
{
    // One clock reading serves both the loop scheduler and the displayed clock, so they cannot
    // disagree within a tick.
    const QDateTime now = appClock().now();
    LoopSpeechScheduler::Controls c;
    c.mode = mode();
    c.speechOn = speechOn();
    c.songs = m_speech.songsBetweenSpeeches();
    c.seconds = m_speech.secondsBetweenSpeeches();
    c.changeSong = m_speech.changeSongToSpeak();
    c.busy = speechBusy(m_speech);
    m_loop.tmrNow(now, c);
    // Box 0 shows panel 2, box 1 panel 3 and so on. Copying after the loop scheduler has run lets
    // a panel text it sets appear in the same tick.
    for (int k = 0; k < TTSAppMain::StatusBarCount; ++k)
        m_speech.showStatusBar(k, m_station.statusPanel(k + 2));
    m_speech.showClock(now);
}

SpeechScheduleTarget::Start SpeechScheduling::iniToSpeek(const WaitingRow &row)
{
    Class1 ttsIni;
    ttsIni.SpecifyIni(SpeechTaskFile::station().path());
    SpeechTaskVoice voice;
    // Anything but Started returns before the voice console is touched, so its present text and
    // settings stay.
    const Start start = SpeechTaskVoice::read(ttsIni, m_contents, row.occurrence.task, row.occurrence.name, voice);
    if (start != Start::Started)
        return start;
    // Tone 0 becomes false and 1 becomes true; any other value, such as 2, leaves the option empty
    // rather than choosing one of them.
    std::optional<bool> tone;
    if (voice.tone == 0 || voice.tone == 1)
        tone = voice.tone == 1;
    m_speech.loadVoiceSettings(
        {voice.rate, voice.textVolume, voice.speaker, voice.backgroundMusic, voice.backgroundVolume, tone});
    // Repeat total and text must be in place before SpeakBtn_Click below, which starts speaking
    // from the console's state.
    m_speech.afterSpeech().setRepeatTotal(voice.frequency);
    m_speech.setSpeechText(voice.text);
    // Nothing handed to the voice (no voice, say): the row is not spoken.
    return m_speech.SpeakBtn_Click(SpeakNow::Caller::Scheduler) ? Start::Started : Start::Unspeakable;
}

void SpeechScheduling::WL_CellForeColor(int intRowVal, WaitingRow::State state)
{
    m_lists.WL_CellForeColor(intRowVal, state);
}

void SpeechScheduling::setWaitingStatus(const QString &text)
{
    m_speech.showWaitingStatus(text);
}

void SpeechScheduling::setSpeechPanel(const QString &text)
{
    m_station.setSpeechPanel(text);
}

void SpeechScheduling::log(const QString &line)
{
    logLine(line);
}

void SpeechScheduling::nextSong()
{
    m_station.nextSong();
}
