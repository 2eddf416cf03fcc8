/*
 * Runs the timed media tasks: each timer tick hands a snapshot of time, records and options to
 * TaskClockPlanner, keeps the state it returns and carries out its actions in order. A start has
 * two halves, beginStart taking over the player and finishStart filling it from the task's list.
 * With a reader set up, a long list is read between the two; m_pending then holds the rest of the
 * plan, and ticks do nothing until listRead resumes it. m_taskEndTime, empty when no task runs,
 * and m_startSerial tell whether a late result is still wanted.
 */
#include "tasks/taskclock.h"

#include "common/musiclevel.h"
#include "common/speechbusysigns.h"
#include "common/taskplayout.h"
#include "platform/clock.h"
#include "store/messagelog.h"
#include "tasks/daygatecontrol.h"
#include "tasks/dayrenewal.h"
#include "tasks/taskclocktarget.h"
#include "tasks/tasklistreader.h"
#include "tasks/taskmedialist.h"
#include "tasks/taskoptions.h"
#include "tasks/taskrowmarker.h"
#include "tasks/taskschedule.h"

#include <QFileInfo>

namespace {
// Missing entries of one start put in the message log one by one; the rest
// are counted there, and all of them are in the picture show's report box.
constexpr qsizetype LoggedMissingEntries = 20;

// The task's list file path; nullopt, logged, when the name cannot be one.
std::optional<QString> listPathOf(const QString &taskName)
{
    const std::optional<QString> path = TaskMediaList::fileOf(taskName);
    if (!path)
        logLine(QStringLiteral("任务「%1」的名称不能用作文件名，没有媒体和图片").arg(taskName));
    return path;
}

// The task's list read and checked here and now; empty when it cannot be read.
TaskStartList startListOf(const QString &taskName)
{
    const std::optional<QString> path = listPathOf(taskName);
    return path ? TaskStartList::read(*path, taskName, true) : TaskStartList{};
}
} // namespace

TaskClock::TaskClock(TaskSchedule &schedule, TaskClockTarget &target, const TaskOptions &options,
                     const SpeechBusySigns &speech, MusicLevel &music, DayRenewal *renewal, QObject *parent)
    : QObject(parent),
      m_schedule(schedule),
      m_target(target),
      m_options(options),
      m_speech(speech),
      m_music(music),
      m_renewal(renewal),
      timCheck(QStringLiteral("timCheck"))
{
    connect(&timCheck, &SecondTimer::timeout, this, &TaskClock::timCheck_Timer);
}

// Defined here because deleting the reader that m_reader owns needs the complete TaskListReader
// type.
TaskClock::~TaskClock() = default;

// Until this is called there is no reader, and lists of every size are read in place. Afterwards a
// list of at least inPlaceBelowBytes goes to the reader.
void TaskClock::readListsOffThread(qint64 inPlaceBelowBytes)
{
    if (!m_reader)
        m_reader = std::make_unique<TaskListReader>();
    m_inPlaceBelowBytes = inPlaceBelowBytes;
}

void TaskClock::start()
{
    // A second call must not arm the state again, or it would replace the progress kept by the
    // running clock.
    if (timCheck.isActive())
        return;
    m_state = TaskClockPlanner::armedAt(appClock().now());
    timCheck.start();
}

void TaskClock::stop()
{
    timCheck.stop();
}

// Drops the task without touching the player. Clearing the end time also makes listRead and
// restRead discard results that are still on their way for it.
void TaskClock::forgetRunningTask()
{
    if (m_taskEndTime.isEmpty())
        return;
    m_taskEndTime.clear();
    if (m_marker)
        m_marker->clearPlayingRow();
    m_runningTask.clear();
}

void TaskClock::timCheck_Timer()
{
    // The seconds that pass while a start waits for its list are handled
    // once it is done.
    if (m_pending)
        return;
    // A new day is renewed once per tick; a renewal that leaves the records
    // on another date is not retried until the next tick.
    bool renewed = false;
    while (isRunning()) {
        TaskClockContext c;
        c.now = appClock().now();
        c.state = m_state;
        c.today = &m_schedule.today();
        c.period = m_options.workingPeriod();
        c.taskEndTime = m_taskEndTime;
        c.pictureShowOn = m_options.pictureShowOn();
        c.speechBusy = speechBusy(m_speech);
        c.personalVolume = m_options.personalVolume();
        const TaskClockPlan plan = TaskClockPlanner::plan(c);
        // Kept before the actions run, so that a tick made from listRead goes on from this plan.
        m_state = plan.state;
        for (const QString &line : plan.log)
            logLine(line);
        // The date is valid only for the first new day seen in this tick. Without one the loop
        // ends after its actions; with one the day is renewed and a second pass plans against the
        // new records.
        const QDate renewal = plan.newDay && !renewed ? c.now.date() : QDate();
        if (!carryOutActions(plan.actions, renewal) || !renewal.isValid())
            return;
        renewed = true;
        renewDay(renewal);
    }
}

bool TaskClock::carryOutActions(QList<TaskClockAction> actions, const QDate &renewal)
{
    while (!actions.isEmpty()) {
        // Taken off the front, so that actions holds just what is left and can be stored whole in
        // m_pending.
        const TaskClockAction action = actions.takeFirst();
        if (action.kind == TaskClockAction::Kind::StartTask) {
            const std::optional<MediaTask> task = beginStart(action);
            const std::optional<QString> path = task ? listPathOf(task->name) : std::nullopt;
            // A short list is read at once: the hop to the reader and back
            // would cost the start more than the reading.
            if (task && path && m_reader && QFileInfo(*path).size() >= m_inPlaceBelowBytes) {
                const int serial = m_startSerial;
                m_pending = PendingStart{serial, action, *task, actions, renewal};
                // A random pick is made among every entry that can be played.
                const bool wholeCheck = TaskPlayout::playModeIndex(task->recurrence).value_or(2) == 2;
                m_reader->read(
                    *path, task->name, wholeCheck, this,
                    [this, serial](const TaskStartList &list) { listRead(serial, list); },
                    [this, serial, end = action.endTime, t = *task](const TaskStartList &rest) {
                        restRead(serial, end, t, rest);
                    });
                // Tells the caller to stop here: the remaining actions and the renewal are now in
                // m_pending, and listRead carries them out.
                return false;
            }
            if (task)
                finishStart(action, *task, path ? TaskStartList::read(*path, task->name, true) : TaskStartList{});
        } else {
            carryOut(action);
        }
        // An action can lead to the clock being stopped; the rest of the plan is then dropped.
        if (!isRunning())
            return false;
    }
    return true;
}

void TaskClock::listRead(int serial, const TaskStartList &list)
{
    if (!m_pending || m_pending->serial != serial)
        return;
    // Emptied before anything else runs, because a further start among the remaining actions may
    // fill it again and the tick at the end returns at once while it is set.
    const PendingStart pending = *std::exchange(m_pending, std::nullopt);
    // Manual play or the day's stop took the player meanwhile: the task
    // does not take it back.
    if (m_taskEndTime == pending.action.endTime)
        finishStart(pending.action, pending.task, list);
    else
        logLine(QStringLiteral("定时任务「%1」的列表读完时已有别的播放，未开始").arg(pending.task.name));
    if (!isRunning() || !carryOutActions(pending.rest, pending.renewal))
        return;
    // The renewal that the interrupted tick owed, done after its last action just as in
    // timCheck_Timer.
    if (pending.renewal.isValid())
        renewDay(pending.renewal);
    // Handles the seconds that passed during the reading now, without waiting for the next
    // timeout.
    timCheck_Timer();
}

void TaskClock::restRead(int serial, const QString &endTime, const MediaTask &task, const TaskStartList &rest)
{
    // The serial changes with a later start or an end sequence, and the end time is cleared by
    // forgetRunningTask, so entries of a task that is over do not reach the play list.
    if (serial != m_startSerial || m_taskEndTime != endTime)
        return;
    reportMissing(rest.missingMedia, task.name);
    // Only appended: finishStart has already dealt with starting the player.
    m_target.appendToPlayList(rest.list.media);
}

void TaskClock::carryOut(const TaskClockAction &action)
{
    switch (action.kind) {
    case TaskClockAction::Kind::StartTask: break; // carryOutActions() runs starts
    case TaskClockAction::Kind::StartFadeOut: m_target.startFadeOut(); break;
    case TaskClockAction::Kind::EndTask: endSequence(); break;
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
    // A renewal object takes over the whole step; the gate and the schedule are used directly only
    // without one.
    if (m_renewal) {
        m_renewal->renewDay(date);
        return;
    }
    if (m_gate)
        m_gate->noPlayTime();
    m_schedule.rebuildToday(date, m_options.workingPeriod());
}

// First half of a start. An index outside today's records gives nullopt before anything has
// changed.
std::optional<MediaTask> TaskClock::beginStart(const TaskClockAction &action)
{
    const QList<TodayTask> &records = m_schedule.today().records;
    if (action.record < 0 || action.record >= records.size())
        return std::nullopt;
    // A copy, because a start waiting for its list may outlast the records it came from.
    const MediaTask task = records.at(action.record).task;
    ++m_startSerial;

    if (!m_target.playWindowVisible() && !m_options.pictureShowOn())
        m_target.showPlayWindowAndOverlay();
    // Set before the list is read, since listRead compares it to see whether the player still
    // belongs to this start.
    m_taskEndTime = action.endTime;
    m_target.stopPlayer();
    // Empties the play list, so that finishStart appends to an empty one.
    clearingText();
    if (m_marker)
        m_marker->markPlayingRow(task.section);
    m_target.showPlayListTab();
    playingTaskName(task.name);
    subPlayMode(task.recurrence);
    return task;
}

void TaskClock::finishStart(const TaskClockAction &action, const MediaTask &task, const TaskStartList &start)
{
    for (const QString &line : start.log)
        logLine(line);
    reportMissing(start.missingMedia, task.name);
    m_target.appendToPlayList(start.list.media);
    // Without media the player is not started, but the pictures are still shown and the task
    // counts as running until its end time.
    if (start.list.media.isEmpty())
        logLine(QStringLiteral("任务「%1」没有可播放的媒体").arg(task.name));
    else
        m_target.playFirstOrRandom();
    showPictures(start.list, start.missingPictures, task.name);
    if (m_target.pictureCount() > 0) {
        m_target.startTaskPictureShow();
    }
    // With a fade-in both the music level and the player get the target volume. Without one the
    // volume goes only to the music level, by the call play-now uses during a speech.
    if (action.fadeIn) {
        m_music.fadeInTowards(action.volume);
        m_target.startFadeIn(action.volume);
    } else {
        m_music.restoreAfterSpeech(action.volume);
    }
    m_runningTask = task.name;
    logLine(QStringLiteral("定时任务开始：%1（%2-%3）").arg(task.name, task.time, action.endTime));
}

void TaskClock::endSequence()
{
    ++m_startSerial; // what is still being checked of the task's list is no longer wanted
    if (m_marker)
        m_marker->clearPlayingRow();
    // From here on no task counts as running, and the next plan gets an empty end time.
    m_taskEndTime.clear();
    m_target.setVolume(MediaTask::DefaultVolume);
    clearingText();
    m_target.stopPlayer();
    m_target.setPictureShowSaveEnabled(true);
    m_target.clearPlayWindowPicture();
    m_target.setTaskPictures({});
    m_target.stopPictureSlides();
    const bool pictureShow = m_options.pictureShowOn();
    // With the picture show on, its own pictures are loaded again after the task's have been taken
    // away.
    if (pictureShow) {
        m_target.reloadPictureShow();
        m_target.startPictureShow();
        m_target.setTitleText(QStringLiteral("正在播放媒体广告"));
    } else {
        m_target.setTitleText({});
    }
    // The window stays up while the picture show or the screen saver mode still needs it.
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
    // A copy, because removeMissingMedia edits the list it is given and returns the lines to
    // report.
    QStringList kept = entries;
    reportMissing(TaskPlayout::removeMissingMedia(kept, MusicWeiZi), MusicWeiZi);
    return kept;
}

void TaskClock::reportMissing(const QStringList &lines, const QString &taskName, const QString &prefix)
{
    if (lines.isEmpty())
        return;
    m_target.appendPathErrorLog(lines);
    // With 25 lines the target gets all 25, the log gets the first 20 and then one line with the
    // total. The minimum is needed because first must not be asked for more than the list holds.
    for (const QString &line : lines.first(std::min(lines.size(), LoggedMissingEntries)))
        logLine(prefix + line);
    if (lines.size() > LoggedMissingEntries)
        logLine(QStringLiteral("任务「%1」共有 %2 项路径错误，已全部删除；以上是前 %3 项，全部见媒体广告的路径错误记录")
                    .arg(taskName)
                    .arg(lines.size())
                    .arg(LoggedMissingEntries));
}

// Reads the list in place whatever its size. Only missing pictures are reported here; missing
// media of the same list are not.
void TaskClock::getPicIni(const QString &strTaskName)
{
    const TaskStartList start = startListOf(strTaskName);
    for (const QString &line : start.log)
        logLine(line);
    showPictures(start.list, start.missingPictures, strTaskName);
}

void TaskClock::showPictures(const TaskMediaList &list, const QStringList &missing, const QString &taskName)
{
    reportMissing(missing, taskName, QStringLiteral("任务「%1」的图片").arg(taskName));
    // A task that names no pictures leaves the order, the switch time and the save setting alone.
    // When all its pictures are missing, the steps below still run, with an empty list.
    if (list.pictures.isEmpty() && missing.isEmpty()) {
        m_target.setTaskPictures({});
        return;
    }
    m_target.setTaskPictures(list.pictures);
    PicOnePlay();
    m_target.setPictureOrder(list.pictureMode);
    m_target.setPictureSwitchTime(list.switchSeconds);
}

void TaskClock::PicOnePlay()
{
    // Stays off while the task's pictures are in the show; endSequence turns it on again.
    m_target.setPictureShowSaveEnabled(false);
    if (m_target.pictureCount() > 0)
        m_target.showFirstPicture();
}

void TaskClock::subPlayMode(const QString &varPlayModeValue)
{
    // A text that is not recognised leaves the current play mode as it is.
    if (const std::optional<int> mode = TaskPlayout::playModeIndex(varPlayModeValue))
        m_target.setPlayMode(*mode);
}

void TaskClock::clearingText()
{
    m_target.clearTaskNameBox();
    m_target.emptyPlayList();
}
