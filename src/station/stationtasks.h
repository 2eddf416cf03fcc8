#pragma once

#include "common/speechbusysigns.h"
#include "tasks/daygatetarget.h"
#include "tasks/optionchangemarker.h"
#include "tasks/playnowtarget.h"
#include "tasks/taskclocktarget.h"
#include "tasks/taskoptions.h"
#include "tasks/taskpreviewmedia.h"
#include "tasks/mediatask.h"
#include "tasks/taskschedule.h"

#include <QObject>

#include <memory>

class DayGateControl;
class DayRenewal;
class FormAddTask;
class MainForm1;
class MusicLevel;
class NoPlayDatesPanel;
class OptionPage;
class PlayNow;
class PlaybackStation;
class StationTaskLinks;
class TaskClock;
class TaskCommands;
class TaskCommandsTarget;
class TaskGrid;
class TaskPreviewLists;

// The timed media tasks on the station's windows: the task grid, the
// no-play dates, the task clock and the day gate, with the player, play
// list, volume and play window they drive, the option page they read and the
// speech window whose busy signs they respect.
class StationTasks : public QObject,
                     public TaskClockTarget,
                     public PlayNowTarget,
                     public DayGateTarget,
                     public OptionChangeMarker,
                     public TaskOptions,
                     public SpeechBusySigns,
                     public TaskPreviewMedia {
    Q_OBJECT
public:
    // Everything given must outlive this object. The links give the speech
    // window and what the day gate switches beyond these windows; the
    // commands' target answers the task grid's commands; the renewal runs
    // when the task clock reaches a new day; the music level takes the
    // volumes of the tasks' starts.
    StationTasks(MainForm1 &console, OptionPage &options, PlaybackStation &playback, StationTaskLinks &links,
                 TaskCommandsTarget &commandsTarget, DayRenewal &renewal, MusicLevel &music, QObject *parent = nullptr);
    ~StationTasks() override;

    TaskSchedule &schedule() { return m_schedule; }
    TaskGrid &grid() { return *m_grid; }
    // The buttons and menu of the grid, the preview lists of its current
    // task, and the task editor, made on first use.
    TaskCommands &commands() { return *m_commands; }
    TaskPreviewLists &previewLists() { return *m_preview; }
    FormAddTask &editor();
    // Hides the task editor when it has been made.
    void hideEditor();
    NoPlayDatesPanel &noPlayDates() { return *m_noPlayDates; }
    TaskClock &clock() { return *m_clock; }
    DayGateControl &gate() { return *m_gate; }
    // 立即播放 for a task of the grid.
    void playNow(const MediaTask &task);

    // TaskClockTarget
    bool playWindowVisible() const override;
    void showPlayWindow() override;
    void showPlayWindowAndOverlay() override;
    void hidePlayWindowAndOverlay() override;
    void showPlayListTab() override;
    void setTitleText(const QString &text) override;
    void clearTaskNameBox() override;
    void stopPlayer() override;
    void emptyPlayList() override;
    void appendToPlayList(const QStringList &entries) override;
    void setPlayMode(int mode) override;
    void playFirstOrRandom() override;
    void setVolume(int volume) override;
    void startFadeIn(int target) override;
    void startFadeOut() override;
    void setTaskPictures(const QStringList &pictures) override;
    int pictureCount() const override;
    void setPictureShowSaveEnabled(bool enabled) override;
    void showFirstPicture() override;
    void clearPlayWindowPicture() override;
    void setPictureOrder(int order) override;
    void setPictureSwitchTime(const QString &seconds) override;
    void stopPictureSlides() override;
    void startPictureShow() override;
    void startTaskPictureShow() override;
    void reloadPictureShow() override;
    void appendPathErrorLog(const QStringList &lines) override;

    // PlayNowTarget
    void appendPreviewList() override;
    int playListCount() const override;
    QString selectedEntry() const override;
    void showVideoArea(bool shown) override;

    // OptionChangeMarker
    void markOptionsChanged() override;

    // DayGateTarget
    void startNextTaskTimer() override;
    void stopNextTaskTimer() override;
    void showStartDelaySplash() override;
    void pausePictureShow() override;
    void pauseMainPlayer() override;
    void resetMainVolume(int volume) override;
    void setTaskStatus(const QString &text) override;
    void setShutdownStatus(const QString &text) override;
    void startShutdownCountdown() override;
    void resetPlayWindowPlace() override;
    void lockWindowMenu() override;
    void hideSpeechWindow() override;
    void startSpeechChecker() override;
    void stopSpeechChecker() override;
    void rebuildSpeechList() override;
    void clearSpeechWaitingList(const QString &label) override;
    void repaintSpeechGrids() override;

    // TaskOptions
    WorkingPeriod workingPeriod() const override;
    bool pictureShowOn() const override;
    bool screenSaverMode() const override;
    bool personalVolume() const override;
    bool listColour() const override;
    DayGateSettings dayGateSettings() const override;

    // SpeechBusySigns
    bool stopEnabled() const override;
    bool afterSpeechTimerActive() const override;
    bool backgroundPlaying() const override;
    bool speechWorkRunning() const override;

    // TaskPreviewMedia
    void showPreviewMedia(const QStringList &media) override;

private:
    MainForm1 &m_console;
    OptionPage &m_options;
    PlaybackStation &m_playback;
    StationTaskLinks &m_links;
    TaskSchedule m_schedule;
    TaskGrid *m_grid;
    TaskPreviewLists *m_preview;
    TaskCommands *m_commands;
    std::unique_ptr<FormAddTask> m_editor;
    NoPlayDatesPanel *m_noPlayDates;
    std::unique_ptr<TaskClock> m_clock;
    std::unique_ptr<DayGateControl> m_gate;
    std::unique_ptr<PlayNow> m_playNow;
};
