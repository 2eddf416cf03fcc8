#include "station/stationtasks.h"

#include "frame/mainform1.h"
#include "frame/optionpage.h"
#include "platform/mpvplayer.h"
#include "platform/videosurface.h"
#include "playback/frmpic.h"
#include "playback/pictureshow.h"
#include "playback/frmplay.h"
#include "playback/mainvolume.h"
#include "playback/playbackstation.h"
#include "playback/playlistpanel.h"
#include "playback/videowindowmenu.h"
#include "speech/ttsappmain.h"
#include "station/speechscheduling.h"
#include "station/stationtasklinks.h"
#include "tasks/daygatecontrol.h"
#include "tasks/formaddtask.h"
#include "tasks/noplaydatespanel.h"
#include "tasks/playnow.h"
#include "tasks/taskclock.h"
#include "tasks/taskcommands.h"
#include "tasks/taskgrid.h"
#include "tasks/taskpreviewlists.h"
#include "tasks/timeofday.h"

StationTasks::StationTasks(MainForm1 &console, OptionPage &options, PlaybackStation &playback, StationTaskLinks &links,
                           TaskCommandsTarget &commandsTarget, DayRenewal &renewal, MusicLevel &music, QObject *parent)
    : QObject(parent),
      m_console(console),
      m_options(options),
      m_playback(playback),
      m_links(links),
      m_grid(new TaskGrid(m_schedule, *this)),
      m_preview(new TaskPreviewLists(*this)),
      m_commands(new TaskCommands(*m_grid, *m_preview, commandsTarget)),
      m_noPlayDates(new NoPlayDatesPanel(*this)),
      m_clock(std::make_unique<TaskClock>(m_schedule, *this, *this, *this, music, &renewal)),
      m_gate(std::make_unique<DayGateControl>(*m_clock, *this, *this, *this))
{
    // A list of a few hundred entries is read within a millisecond or two.
    m_clock->readListsOffThread(16 * 1024);
    m_clock->setDayGate(m_gate.get());
    m_clock->setRowMarker(m_grid);
    m_playNow = std::make_unique<PlayNow>(*m_clock, *this, *this, *this, music);
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// forward-declares them.
StationTasks::~StationTasks() = default;

void StationTasks::playNow(const MediaTask &task)
{
    m_playNow->mnuPlayOne_Click(task);
}

FormAddTask &StationTasks::editor()
{
    // The connection sits inside the branch so that it is made once; made on every call, one save
    // would run the slot several times.
    if (!m_editor) {
        m_editor = std::make_unique<FormAddTask>([](WId window) { return std::make_unique<MpvPlayer>(window); });
        connect(m_editor.get(), &FormAddTask::saved, m_commands, &TaskCommands::cmd_ShowAllTaskOK_Click);
    }
    return *m_editor;
}

void StationTasks::hideEditor()
{
    // Tests the pointer instead of calling editor(), which would build the editor just to hide it.
    if (m_editor)
        m_editor->hide();
}

// Play window, console and player.

bool StationTasks::playWindowVisible() const
{
    return m_playback.playWindowVisible();
}

void StationTasks::showPlayWindow()
{
    m_playback.showWindows();
}

void StationTasks::showPlayWindowAndOverlay()
{
    // The overlay follows the play window's visibility.
    m_playback.showWindows();
}

void StationTasks::hidePlayWindowAndOverlay()
{
    m_playback.hideWindows();
}

void StationTasks::showPlayListTab()
{
    m_console.showListTab(0);
}

void StationTasks::setTitleText(const QString &text)
{
    m_playback.playList().setTitleText(text);
}

void StationTasks::clearTaskNameBox()
{
    m_playback.playList().clearTaskName();
}

void StationTasks::stopPlayer()
{
    m_playback.playList().CommandStopKey_Click();
}

void StationTasks::emptyPlayList()
{
    m_playback.playList().clearEntries();
}

void StationTasks::appendToPlayList(const QStringList &entries)
{
    m_playback.playList().appendEntries(entries);
}

void StationTasks::setPlayMode(int mode)
{
    // The cast has no range check, so the number must be one of the PlayMode values.
    m_playback.playList().setPlayMode(static_cast<PlayListRules::PlayMode>(mode));
}

void StationTasks::playFirstOrRandom()
{
    m_playback.playList().playOne();
}

void StationTasks::setVolume(int volume)
{
    m_playback.volume().VolSet(volume);
}

// The target goes unused: the fade of the volume control is started without a level.
void StationTasks::startFadeIn(int)
{
    // A task fades in from almost silence, whatever the last task left.
    m_playback.player().setVolume(1);
    // Comes after the player has been set to 1; in the other order that setting could undo the
    // first step of the fade.
    m_playback.volume().startFadeIn();
}

void StationTasks::startFadeOut()
{
    m_playback.volume().startFadeOut();
}

// The picture show: a task's pictures go to its live list only, never to
// the advert's own lists.

void StationTasks::setTaskPictures(const QStringList &pictures)
{
    m_playback.pictureShow().setTaskPictures(pictures);
}

int StationTasks::pictureCount() const
{
    return m_playback.pictureShow().pictureCount();
}

void StationTasks::setPictureShowSaveEnabled(bool enabled)
{
    m_playback.advertWindow().setSaveEnabled(enabled);
}

void StationTasks::showFirstPicture()
{
    m_playback.pictureShow().showFirstPicture();
}

void StationTasks::clearPlayWindowPicture()
{
    m_playback.pictureShow().clearPlayWindowPicture();
}

void StationTasks::setPictureOrder(int order)
{
    m_playback.pictureShow().setPictureOrder(order);
}

void StationTasks::setPictureSwitchTime(const QString &seconds)
{
    // Passed on as text; nothing is parsed or checked at this point.
    m_playback.pictureShow().setPictureSwitchTime(seconds);
}

void StationTasks::stopPictureSlides()
{
    m_playback.pictureShow().runSlideClock(false);
}

void StationTasks::startPictureShow()
{
    m_playback.advertWindow().cmdPlay_Click();
}

void StationTasks::startTaskPictureShow()
{
    m_playback.advertWindow().startTaskShow();
}

void StationTasks::reloadPictureShow()
{
    m_playback.advertWindow().getPicFile();
}

void StationTasks::appendPathErrorLog(const QStringList &lines)
{
    m_playback.advertWindow().appendPathErrorLog(lines);
}

// Play-now's play list and video area.

void StationTasks::appendPreviewList()
{
    m_playback.playList().cmdAddMusicAll_Click();
}

int StationTasks::playListCount() const
{
    return m_playback.playList().entryCount();
}

QString StationTasks::selectedEntry() const
{
    return m_playback.playList().currentEntry();
}

void StationTasks::showVideoArea(bool shown)
{
    m_playback.playWindow().setVideoAreaShown(shown);
}

void StationTasks::markOptionsChanged()
{
    m_options.effectColor();
}

// Day gate.

void StationTasks::startNextTaskTimer()
{
    m_links.switchNextTaskTimer(true);
}

void StationTasks::stopNextTaskTimer()
{
    m_links.switchNextTaskTimer(false);
}

void StationTasks::showStartDelaySplash()
{
    m_links.showStartDelaySplash();
}

void StationTasks::pausePictureShow()
{
    m_playback.pictureShow().pauseSlides();
}

void StationTasks::pauseMainPlayer()
{
    m_playback.player().pause();
}

void StationTasks::resetMainVolume(int volume)
{
    m_playback.volume().setSliderVolume(volume);
    m_playback.player().setVolume(volume);
}

void StationTasks::setTaskStatus(const QString &text)
{
    m_links.showStatusPanel(false, text);
}

void StationTasks::setShutdownStatus(const QString &text)
{
    m_links.showStatusPanel(true, text);
}

void StationTasks::startShutdownCountdown()
{
    m_links.startShutdownCountdown();
}

void StationTasks::resetPlayWindowPlace()
{
    m_playback.applySavedRect();
}

void StationTasks::lockWindowMenu()
{
    m_playback.windowMenu().checkVideoMenu(4);
}

void StationTasks::hideSpeechWindow()
{
    m_links.speechWindow().hide();
}

void StationTasks::startSpeechChecker()
{
    m_links.speechScheduling().startTimedCheck();
}

void StationTasks::stopSpeechChecker()
{
    m_links.speechScheduling().stopTimedCheck();
}

void StationTasks::rebuildSpeechList()
{
    m_links.speechWindow().getTTS_ini();
}

void StationTasks::clearSpeechWaitingList(const QString &label)
{
    m_links.speechWindow().WHF_flag(label);
}

void StationTasks::repaintSpeechGrids()
{
    m_links.speechWindow().HFGD_MColsColor();
}

// Options, read at each use from the option page.

WorkingPeriod StationTasks::workingPeriod() const
{
    return {m_options.workTimeOn(), TimeOfDay::ofTime(m_options.workStart()), TimeOfDay::ofTime(m_options.workEnd())};
}

bool StationTasks::pictureShowOn() const
{
    return m_options.pictureShowOn();
}

bool StationTasks::screenSaverMode() const
{
    return m_options.screenSaverOn();
}

bool StationTasks::personalVolume() const
{
    return m_options.personalVolumeOn();
}

bool StationTasks::listColour() const
{
    return m_options.listColourOn();
}

DayGateSettings StationTasks::dayGateSettings() const
{
    DayGateSettings settings;
    settings.noPlayWeekdays = m_options.noPlayWeekdays();
    settings.noPlayDates = m_noPlayDates->dates();
    settings.period = workingPeriod();
    settings.pictureShow = pictureShowOn();
    settings.startDelaySeconds = std::max(1, m_options.startDelaySeconds());
    settings.timedShutdown = m_options.closeComputerOn();
    settings.shutdownTime = m_options.closeTime();
    settings.shutdownOnStoppedDay = m_options.shutdownOnStoppedDayOn();
    return settings;
}

// Speech busy signs of the speech window.

bool StationTasks::stopEnabled() const
{
    return m_links.speechWindow().stopEnabled();
}

bool StationTasks::afterSpeechTimerActive() const
{
    return m_links.speechWindow().afterSpeechTimerActive();
}

bool StationTasks::backgroundPlaying() const
{
    return m_links.speechWindow().backgroundPlaying();
}

bool StationTasks::speechWorkRunning() const
{
    return m_links.speechWindow().speechWorkRunning();
}

void StationTasks::showPreviewMedia(const QStringList &media)
{
    m_playback.playList().showPreviewMedia(media);
}
