/*
 * Drives the station's recurring work from two timers. On Timer_LCD it gathers a
 * HousekeepingInput, lets m_tick decide, carries out the returned actions and then updates the
 * media progress. On tmrNextTask it does the same with m_next for the status panels, the slide
 * clock and the fade-out. The decisions lie in those objects and in planMediaProgress, while this
 * class reads the windows and applies the results. Both paths meet in m_panels: tmrNextTask writes
 * texts that a later Timer_LCD tick passes on as input.
 */
#include "station/housekeeping.h"

#include "common/modalbusyscope.h"
#include "frame/mainform1.h"
#include "frame/optionpage.h"
#include "platform/clock.h"
#include "platform/mpvplayer.h"
#include "platform/programfolder.h"
#include "platform/secondtimer.h"
#include "playback/pictureshow.h"
#include "playback/frmplay.h"
#include "playback/frmtopmost.h"
#include "playback/mainvolume.h"
#include "playback/playbackstation.h"
#include "playback/playlistpanel.h"
#include "playback/seekbar.h"
#include "speech/ttsappmain.h"
#include "store/messagelog.h"
#include "tasks/mediaprogress.h"
#include "tasks/timedshutdown.h"

namespace {
// The seek bar draws a part of its width, so the line is planned on a fixed scale.
constexpr int ProgressScale = 10000;
} // namespace

Housekeeping::Housekeeping(Parts parts, QObject *parent)
    : QObject(parent),
      Timer_LCD(new SecondTimer(QStringLiteral("Timer_LCD"), this)),
      tmrNextTask(new SecondTimer(QStringLiteral("tmrNextTask"), this)),
      m_parts(std::move(parts)),
      m_panels{QStringLiteral("影音任务"), QStringLiteral("播音任务"), QStringLiteral("关机"),
               QStringLiteral("工作时段")}
{
    connect(Timer_LCD, &SecondTimer::timeout, this, &Housekeeping::Timer_LCD_Timer);
    connect(tmrNextTask, &SecondTimer::timeout, this, &Housekeeping::tmrNextTask_Timer);
    // The flag goes up with a new music name and stays up until planMediaProgress asks
    // showProgress to clear it.
    connect(&m_parts.playback.playWindow(), &frmPlay::musicNameChanged, this, [this] { m_mediaStarted = true; });
    // Only this timer runs from the start; tmrNextTask waits for startNextTaskTimer.
    Timer_LCD->start();
}

void Housekeeping::setStatusPanel(Panel panel, const QString &text)
{
    // MediaPanel is element 0 and the others follow in the order the constructor lists them. panel
    // must be one of these four, because the difference goes straight in as the array index.
    m_panels[panel - MediaPanel] = text;
}

QString Housekeeping::statusPanel(Panel panel) const
{
    return m_panels[panel - MediaPanel];
}

void Housekeeping::startNextTaskTimer()
{
    tmrNextTask->start();
}

void Housekeeping::stopNextTaskTimer()
{
    tmrNextTask->stop();
}

void Housekeeping::Timer_LCD_Timer()
{
    // The input is gathered once, before any action, so the decisions of a tick rest on the state
    // at its start and not on what the actions change.
    const HousekeepingActions actions = m_tick.tick(housekeepingInput());
    if (actions.runShutdown)
        runclscpt();
    if (actions.playTone)
        playBG();
    if (!actions.announcement.isEmpty())
        announce(actions.announcement);
    m_parts.playback.playList().updata_playlist(m_parts.options.fileNameOnlyOn());
    showFootLabels(actions.footLabels);
    m_parts.console.showDate(actions.dateText);
    m_parts.console.showTime(actions.timeText);
    m_parts.playback.overlay().setClockText(actions.timeText);
    if (actions.renewDay)
        m_parts.links.renewDay();
    if (!actions.logLine.isEmpty())
        logLine(actions.logLine);
    showProgress();
}

HousekeepingInput Housekeeping::housekeepingInput()
{
    const OptionPage &options = m_parts.options;
    HousekeepingInput input;
    input.now = appClock().now();
    input.closeComputerOn = options.closeComputerOn();
    input.closeTime = options.closeTime();
    input.alarmTellOn = options.alarmTellOn();
    // The speech window is asked only with alarmTellOn set; otherwise speechIdle stays false,
    // whatever the window is doing.
    input.speechIdle = input.alarmTellOn && speechIdle();
    input.taskClockRunning = m_parts.links.taskClockRunning();
    input.workTimeOn = options.workTimeOn();
    input.workStart = options.workStart();
    input.workEnd = options.workEnd();
    input.panels = QStringList(m_panels.begin(), m_panels.end());
    return input;
}

bool Housekeeping::speechIdle()
{
    return !speechBusy(m_parts.links.speechWindow());
}

void Housekeeping::runclscpt()
{
    ModalBusyScope busy;
    TimedShutdown(m_parts.shutdown).runclscpt();
}

void Housekeeping::playBG()
{
    m_parts.links.speechWindow().playTone();
}

void Housekeeping::announce(const QString &text)
{
    // The time is spoken once, plainly: no tone of its own, no background music.
    m_parts.links.speechWindow().speakHourlyTime(text);
    m_parts.links.hourlyTimeAnnounced();
}

void Housekeeping::showFootLabels(const QStringList &texts)
{
    // The console shows its four labels and passes over any further text.
    for (qsizetype k = 0; k < texts.size(); ++k)
        m_parts.console.showFootLabel(int(k), texts[k]);
}

void Housekeeping::showProgress()
{
    const MpvPlayer &player = m_parts.playback.player();
    MediaProgressInput input;
    input.playState = player.playState();
    input.mediaStarted = m_mediaStarted;
    input.position = player.currentPosition();
    input.duration = player.duration();
    input.positionText = MediaPlayer::timeText(input.position);
    input.durationText = MediaPlayer::timeText(input.duration);
    input.barWidth = ProgressScale;
    const MediaProgressView view = planMediaProgress(input);
    // An empty optional in the view means that the label or bar keeps what it shows.
    if (view.positionLabel)
        m_parts.console.showMediaPosition(*view.positionLabel);
    if (view.durationLabel)
        m_parts.console.showMediaDuration(*view.durationLabel);
    if (view.clearMediaName)
        m_parts.console.showMediaName({});
    if (view.lineLength) {
        // With the scale of 10000, a line length of 2500 is a played part of 0.25. Equal lengths
        // give the same quotient, so an exact comparison is enough to pass over a bar that has not
        // moved.
        const double part = double(*view.lineLength) / ProgressScale;
        if (m_parts.playback.seekBar().playedPart() != part)
            m_parts.playback.seekBar().setPlayedPart(part);
    }
    if (view.clearMediaStarted)
        m_mediaStarted = false;
}

void Housekeeping::tmrNextTask_Timer()
{
    const OptionPage &options = m_parts.options;
    NextTaskInput input;
    input.now = appClock().now().time();
    input.workTimeOn = options.workTimeOn();
    input.workStart = options.workStart();
    input.workEnd = options.workEnd();
    input.closeComputerOn = options.closeComputerOn();
    input.closeTime = options.closeTime();
    // The day's tasks go in by address and are not copied into the input.
    input.today = &m_parts.links.todayTasks();
    const NextTaskView view = m_next.tick(input);
    // Only the media panel can be left as it was; the shutdown and work period panels are
    // overwritten on each tick, even with an empty text.
    if (view.mediaStatus)
        setStatusPanel(MediaPanel, *view.mediaStatus);
    setStatusPanel(ShutdownPanel, view.shutdownStatus);
    setStatusPanel(WorkPeriodPanel, view.workPeriodStatus);
    if (view.stopSlideSwitching)
        m_parts.playback.pictureShow().runSlideClock(false);
    if (view.startFadeOut)
        m_parts.playback.volume().startFadeOut();
}
