/*
 * Turns each timer tick into a plan and carries that plan out on the target, the row marker and
 * the day gate. A tick gathers time, options and today's records into a context, keeps the
 * returned state, then performs the actions in order; if the plan met a new date, the day is
 * renewed and planned again. The global taskEndTime closes the loop: the start and end sequences
 * write it, and the next plan reads it to learn whether a task runs. An empty text means none
 * does.
 */
#include "tasks/taskclock.h"

#include "common/speechbusysigns.h"
#include "common/stationglobals.h"
#include "common/taskplayout.h"
#include "platform/clock.h"
#include "store/messagelog.h"
#include "tasks/daygatecontrol.h"
#include "tasks/taskclocktarget.h"
#include "tasks/taskmedialist.h"
#include "tasks/taskoptions.h"
#include "tasks/taskrowmarker.h"
#include "tasks/taskschedule.h"

namespace {
// The task's list file; an empty list, with log lines, when it cannot be read.
TaskMediaList listOf(const QString &taskName)
{
    const std::optional<QString> path = TaskMediaList::fileOf(taskName);
    if (!path) {
        logLine(QStringLiteral("任务「%1」的名称不能用作文件名，没有媒体和图片").arg(taskName));
        return {};
    }
    QStringList lines;
    std::optional<TaskMediaList> list = TaskMediaList::load(*path, &lines);
    for (const QString &line : std::as_const(lines))
        logLine(line);
    if (!list) {
        logLine(QStringLiteral("任务「%1」的列表文件无法读取：%2").arg(taskName, *path));
        return {};
    }
    return *list;
}
} // namespace

TaskClock::TaskClock(TaskSchedule &schedule, TaskClockTarget &target, const TaskOptions &options,
                     const SpeechBusySigns &speech, QObject *parent)
    : QObject(parent),
      m_schedule(schedule),
      m_target(target),
      m_options(options),
      m_speech(speech),
      timCheck(QStringLiteral("timCheck"))
{
    connect(&timCheck, &SecondTimer::timeout, this, &TaskClock::timCheck_Timer);
}

void TaskClock::start()
{
    if (timCheck.isActive())
        return;
    // A fresh state replaces the old one before the timer runs, so seconds that went by while the
    // clock was off are not caught up as a gap.
    m_state = TaskClockPlanner::armedAt(appClock().now());
    timCheck.start();
}

void TaskClock::stop()
{
    timCheck.stop();
}

void TaskClock::forgetRunningTask()
{
    if (taskEndTime.isEmpty())
        return;
    taskEndTime.clear();
    if (m_marker)
        m_marker->clearPlayingRow();
    m_runningTask.clear();
}

void TaskClock::timCheck_Timer()
{
    // A new day is renewed once per tick; a renewal that leaves the records
    // on another date is not retried until the next tick.
    bool renewed = false;
    // Crossing midnight takes two passes. With 23:59:59 handled and the tick at 00:00:01, the
    // first plan stops at 00:00:00 and asks for a new day; after the renewal the second plan
    // handles 00:00:00 and 00:00:01 with the new records.
    while (isRunning()) {
        TaskClockContext c;
        c.now = appClock().now();
        c.state = m_state;
        c.today = &m_schedule.today();
        c.period = m_options.workingPeriod();
        c.taskEndTime = taskEndTime;
        c.pictureShowOn = m_options.pictureShowOn();
        c.speechBusy = speechBusy(m_speech);
        c.personalVolume = m_options.personalVolume();
        const TaskClockPlan plan = TaskClockPlanner::plan(c);
        // Kept before the actions run: should one of them stop and restart the clock, the state
        // armed by start() is not overwritten by this older one.
        m_state = plan.state;
        for (const QString &line : plan.log)
            logLine(line);
        for (const TaskClockAction &action : plan.actions) {
            carryOut(action);
            // An action may switch the clock off, for example through the day gate. The remaining
            // actions and the day renewal are then dropped.
            if (!isRunning())
                return;
        }
        if (!plan.newDay || renewed)
            return;
        renewed = true;
        renewDay(c.now.date());
    }
}

// Without a day gate, StartPictureShow and StopDay do nothing here.
void TaskClock::carryOut(const TaskClockAction &action)
{
    switch (action.kind) {
    case TaskClockAction::Kind::StartTask:
        startSequence(action);
        break;
    case TaskClockAction::Kind::StartFadeOut:
        m_target.startFadeOut();
        break;
    case TaskClockAction::Kind::EndTask:
        endSequence();
        break;
    case TaskClockAction::Kind::StartPictureShow:
        if (m_gate)
            m_gate->playPic();
        break;
    case TaskClockAction::Kind::StopDay:
        if (m_gate)
            m_gate->noPlayTime();
        break;
    }
}

void TaskClock::renewDay(const QDate &date)
{
    if (m_renewal) {
        m_renewal(date);
        return;
    }
    if (m_gate)
        m_gate->noPlayTime();
    m_schedule.rebuildToday(date, m_options.workingPeriod());
}

void TaskClock::startSequence(const TaskClockAction &action)
{
    const QList<TodayTask> &records = m_schedule.today().records;
    // The action carries an index into today's records, so it is checked against the list as it is
    // now.
    if (action.record < 0 || action.record >= records.size())
        return;
    // A copy, so the steps below do not depend on the record staying in place.
    const MediaTask task = records.at(action.record).task;

    if (!m_target.playWindowVisible() && !m_options.pictureShowOn())
        m_target.showPlayWindowAndOverlay();
    // From here on the planner regards this task as the running one, replacing the end of an
    // earlier task.
    taskEndTime = action.endTime;
    m_target.stopPlayer();
    clearingText();
    if (m_marker)
        m_marker->markPlayingRow(task.section);
    m_target.showPlayListTab();
    playingTaskName(task.name);
    subPlayMode(task.recurrence);
    const TaskMediaList list = listOf(task.name);
    const QStringList media = MusicListAddrCheck(list.media, task.name);
    m_target.appendToPlayList(media);
    // A task without playable media is not given up: its pictures still load and it keeps its end
    // time, so a task of pictures alone runs normally.
    if (media.isEmpty())
        logLine(QStringLiteral("任务「%1」没有可播放的媒体").arg(task.name));
    else
        m_target.playFirstOrRandom();
    loadPictures(list, task.name);
    if (m_target.pictureCount() > 0) {
        advertMusicHandover = false;
        m_target.startPictureShow();
        advertMusicHandover = true;
    }
    if (action.fadeIn) {
        fadeTargetVolume = action.volume;
        m_target.startFadeIn(action.volume);
    } else {
        // No fade-in means a speech is running. The player's volume is left alone and the task's
        // volume is only stored, to be restored after the speech.
        savedMusicVolume = action.volume;
    }
    m_runningTask = task.name;
    logLine(QStringLiteral("定时任务开始：%1（%2-%3）").arg(task.name, task.time, action.endTime));
}

void TaskClock::endSequence()
{
    if (m_marker)
        m_marker->clearPlayingRow();
    // Cleared so that the following ticks see no running task and do not end it a second time.
    taskEndTime.clear();
    // Resets the level, so neither the task's own volume nor a faded one carries over to what
    // plays next.
    m_target.setVolume(MediaTask::DefaultVolume);
    clearingText();
    m_target.stopPlayer();
    m_target.setPictureShowSaveEnabled(true);
    m_target.clearPlayWindowPicture();
    m_target.setTaskPictures({});
    m_target.stopPictureSlides();
    // Read once, so the restart of the show and the decision to hide the window below rest on the
    // same answer.
    const bool pictureShow = m_options.pictureShowOn();
    if (pictureShow) {
        m_target.reloadPictureShow();
        m_target.startPictureShow();
        m_target.setTitleText(QStringLiteral("正在播放媒体广告"));
    } else {
        m_target.setTitleText({});
    }
    if (m_target.playWindowVisible() && !pictureShow && !m_options.screenSaverMode())
        m_target.hidePlayWindowAndOverlay();
    logLine(QStringLiteral("定时任务结束：%1").arg(std::exchange(m_runningTask, {})));
}

void TaskClock::playingTaskName(const QString &strTaskName)
{
    m_target.setTitleText(TaskPlayout::playingTitle(strTaskName));
}

QStringList TaskClock::MusicListAddrCheck(const QStringList &entries, const QString &MusicWeiZi)
{
    QStringList kept = entries;
    for (const QString &line : TaskPlayout::removeMissingMedia(kept, MusicWeiZi)) {
        m_target.appendPathErrorLog(line);
        logLine(line);
    }
    return kept;
}

void TaskClock::getPicIni(const QString &strTaskName)
{
    loadPictures(listOf(strTaskName), strTaskName);
}

void TaskClock::loadPictures(const TaskMediaList &list, const QString &taskName)
{
    // Leaves early, so the save button, the picture order and the switch time keep their present
    // settings. A list whose pictures are all missing goes on instead: it disables the button and
    // applies order and time, but shows nothing.
    if (list.pictures.isEmpty()) {
        m_target.setTaskPictures({});
        return;
    }
    QStringList pictures = list.pictures;
    for (const QString &line : TaskPlayout::removeMissingPictures(pictures)) {
        m_target.appendPathErrorLog(line);
        logLine(QStringLiteral("任务「%1」的图片").arg(taskName) + line);
    }
    // Must precede PicOnePlay, which looks at the target's picture count to decide whether there
    // is a first picture to show.
    m_target.setTaskPictures(pictures);
    PicOnePlay();
    m_target.setPictureOrder(list.pictureMode);
    m_target.setPictureSwitchTime(list.switchSeconds);
}

void TaskClock::PicOnePlay()
{
    // Stays disabled until endSequence enables it again.
    m_target.setPictureShowSaveEnabled(false);
    if (m_target.pictureCount() > 0)
        m_target.showFirstPicture();
}

void TaskClock::subPlayMode(const QString &varPlayModeValue)
{
    if (const std::optional<int> mode = TaskPlayout::playModeIndex(varPlayModeValue))
        m_target.setPlayMode(*mode);
}

void TaskClock::clearingText()
{
    m_target.clearTaskNameBox();
    m_target.emptyPlayList();
}
