#include "tasks/daygatecontrol.h"

#include "platform/clock.h"
#include "platform/programfolder.h"
#include "store/class1.h"
#include "store/leadingnumber.h"
#include "store/messagelog.h"
#include "tasks/daygatetarget.h"
#include "tasks/taskclock.h"
#include "tasks/taskclocktarget.h"
#include "tasks/taskoptions.h"

namespace {
const QString outsideWorkingPeriod = QStringLiteral("不在工作时段内");
}

DayGateControl::DayGateControl(TaskClock &clock, TaskClockTarget &player, DayGateTarget &target,
                               const TaskOptions &options, QObject *parent)
    : QObject(parent),
      m_clock(clock),
      m_player(player),
      m_target(target),
      m_options(options)
{
    tmrFreeTask.setObjectName(QStringLiteral("tmrFreeTask"));
    tmrFreeTask.setSingleShot(true);
    connect(&tmrFreeTask, &QTimer::timeout, this, &DayGateControl::tmrFreeTask_Timer);
}

void DayGateControl::noPlayTime()
{
    const DayGateDecision decision = DayGate::decide(appClock().now(), m_options.dayGateSettings());
    if (decision.stop) {
        falseAPP(decision);
        return;
    }
    m_target.startNextTaskTimer();
    m_clock.start();
    // Starting a QTimer that is already running restarts it, so a second call begins the whole
    // delay again instead of firing twice.
    tmrFreeTask.start(decision.startDelayMs);
    m_target.showStartDelaySplash();
    if (decision.pausePictureShow) {
        m_target.pausePictureShow();
        m_target.pauseMainPlayer();
        m_player.setPlayMode(0);
        m_target.resetMainVolume(50);
    }
    runTTSTask();
}

void DayGateControl::falseAPP(const DayGateDecision &decision)
{
    // The cause is an optional and this method is public, so it is tested before the dereference.
    if (decision.stop)
        logLine(DayGate::stopText(*decision.stop));
    m_player.hidePlayWindowAndOverlay();
    m_player.emptyPlayList();
    m_player.stopPlayer();
    m_clock.stop();
    m_target.stopNextTaskTimer();
    m_player.stopPictureSlides();
    // The task's player is stopped and its list emptied: its end must not
    // come back to stop whatever plays at that time on another day.
    m_clock.forgetRunningTask();
    m_target.setTaskStatus(outsideWorkingPeriod);
    if (!decision.shutdownPanel.isEmpty())
        m_target.setShutdownStatus(decision.shutdownPanel);
    TTSswith();
    if (decision.startShutdown)
        m_target.startShutdownCountdown();
}

void DayGateControl::runTTSTask()
{
    // Only a started day uses up this flag: a stopped day goes through TTSswith and leaves it set.
    if (m_ttsFirstRun) {
        m_ttsFirstRun = false;
        m_target.hideSpeechWindow();
        return;
    }
    m_target.startSpeechChecker();
    m_target.rebuildSpeechList();
}

void DayGateControl::TTSswith()
{
    m_target.clearSpeechWaitingList(outsideWorkingPeriod);
    m_target.stopSpeechChecker();
    m_target.repaintSpeechGrids();
}

void DayGateControl::playPic()
{
    m_player.showPlayWindow();
    Class1 image;
    image.SpecifyIni(programFile(QStringLiteral("【IMAGE】.ini")));
    const int order = leadingInt(image.ReadString(QStringLiteral("设置"), QStringLiteral("图片播放模式")));
    // Any other number leaves the player's present picture order as it is.
    if (order == 0 || order == 1)
        m_player.setPictureOrder(order);
    if (m_player.pictureCount() == 0)
        m_player.setPlayMode(0);
    m_player.startPictureShow();
    m_player.showPlayWindowAndOverlay();
    m_player.setTitleText(QStringLiteral("正在播放媒体广告"));
}

void DayGateControl::tmrFreeTask_Timer()
{
    m_target.resetPlayWindowPlace();
    m_target.lockWindowMenu();
    m_player.showPlayWindowAndOverlay();
    const bool taskRunning = !m_clock.taskEndTime().isEmpty();
    if (DayGate::pictureShowAfterStartDelay(appClock().now(), m_options.dayGateSettings(), taskRunning))
        playPic();
    tmrFreeTask.stop();
}
