#pragma once

#include "frame/autorunentry.h"
#include "frame/exitquestion.h"
#include "frame/playwindowsettingstarget.h"
#include "frame/startupsteps.h"
#include "common/musiclevel.h"
#include "common/settingsloadstate.h"
#include "common/songssincespeech.h"
#include "store/messagelog.h"

#include <QDate>
#include <QObject>
#include <QPointer>

#include <memory>

class Frame11;
class FrmTopMost;
class LogoOption;
class OptionLogoControls;
class OptionPage;
class PlaybackStation;
class StationPlaybackLinks;
class StationOptionEffects;
class StationTasks;
class StationTaskWiring;
class DialogService;
class FrameLinks;
class FrmTips;
class SplashAsideDialogs;
class Housekeeping;
class MainForm1;
class ShutdownService;
class SingleInstance;
class SpeechScheduling;
class SpeechTaskEditorLinks;
class SpeechTaskWiring;
class SpeechTaskLists;
class SpeechWindowLinks;
class TTSAppMain;
class TerminationWatcher;
class BgMusicBoxes;
class frmBGmusic;
class CaptionConsoleLinks;
class CaptionRunner;
class frmMoveFont;
class OverlayCaptions;
class frmPresentation;
class ScriptEditorLinks;
class frmTTSModify;
class frmTimeShow;
class netTime;
class frmFileBak;
class ClockSetter;
class IdleTime;
class IdleWatcher;
class PreviewMirror;

// The composition root: creates the station's long-lived windows on their
// first use, wires them together and runs the console's load. The splash
// comes first; its first tick loads the console.
class Station : public QObject, public StartupSteps, public ExitActions, public PlayWindowSettingsTarget {
    Q_OBJECT
public:
    // instance: the claimed single-instance lock, whose later starts ask
    // for the console.
    explicit Station(SingleInstance &instance, QObject *parent = nullptr);
    ~Station() override;

    // Shows the splash with its dots; the console loads on their first tick.
    void start();

    FrmTips &splash();
    FrmTips *splashIfMade() const { return m_splash.get(); }
    // Created, initialised and loaded on first use.
    MainForm1 &mainForm();
    bool mainFormLoaded() const { return m_loaded; }
    TTSAppMain &speechWindow();
    // The speech schedulers, made with the speech window.
    SpeechScheduling &speechScheduling();
    frmMoveFont &captionWindow();
    // The caption engine, made with the caption window.
    CaptionRunner &captionRunner();
    frmTimeShow &clockFontWindow();
    frmBGmusic &backgroundMusicWindow();
    frmPresentation &presentationEditor();
    frmTTSModify &speechTaskEditor();
    // The network-time window, made on first use (its load synchronises).
    netTime &networkTimeWindow();
    // When 网络校时 is ticked: loads the network-time window hidden and
    // places it above the screen's centre by twice the splash's height.
    void run_nettime();
    // The backup window, made on first use and discarded when closed.
    frmFileBak &fileBackupWindow();
    // The always-on-top overlay of the play window, loaded hidden.
    FrmTopMost &overlay();
    PlaybackStation &playback() { return *m_playback; }
    StationTasks &tasks() { return *m_tasks; }
    AutoRunEntry &autoRun() { return m_autoRun; }
    // The console's housekeeping tick and next-task status; made with the console.
    Housekeeping &housekeeping() { return *m_housekeeping; }

    // Effects other windows ask of the console's lists and players.
    void showPictureShow();
    void paintPlayLists();
    void paintTaskGrid();
    void VolSet(int intVolvalue);
    // Gives false when the list could not be read or rewritten.
    bool IntiLoad(bool blnTimeOrderfalg);
    void noPlayTime();

Q_SIGNALS:
    // The console's load has finished.
    void loaded();

private:
    // The playback's links answer from the station's windows and members.
    friend class StationPlaybackLinks;

    void loadMainForm();
    void wireMainForm();
    void wirePlayback();
    // The preview on 正在播放 with its full-screen mirror, and the idle watcher.
    void wireMirrors();
    void hideManagementWindows();
    bool dayStopped();
    void wireTasks();
    void wireHousekeeping();
    // The speech task grid and today's waiting list on the speech window.
    void wireSpeechLists(TTSAppMain &speech);
    // Rebuilds the speech task grid and today's waiting list; fromMidnight:
    // the list of a new day, none of whose rows has passed yet.
    void loadSpeechDay(bool fromMidnight);
    void setSpeechPanel(const QString &text);
    // The day's renewal (day gate, the task list for today, network time), once per
    // date whether the task clock or the housekeeping tick sees the new day first.
    void renewDay(const QDate &date);
    // Name of the task in the task grid's current row.
    QString currentTaskName() const;
    void endSession();

    // StartupSteps
    void armHourlyAnnouncementTone() override;
    void placeCornerPictures() override;
    void sizeFunctionButtons() override;
    void beginSettingsLoad() override;
    void loadBackgroundMusicWindow() override;
    void loadMessageLog() override;
    void preparePreviewPlayer() override;
    void releaseResourceFiles() override;
    void resetPages() override;
    void loadCaptionWindow() override;
    void loadPlayWindows() override;
    void sizeConsole() override;
    void resetMainVolume() override;
    void loadSettings() override;
    void startTaskClock() override;
    void loadNoPlayDates() override;
    void loadTaskList() override;
    void loadTaskGridTitles() override;
    void resetNoPlayDatePicker() override;
    void runDayGate() override;
    void hideToTray() override;
    void paintBackgroundPicture() override;
    void restorePlayWindowState() override;
    void endSettingsLoad() override;
    void removeCaption() override;
    void placeBorderLines() override;
    void matchShortNameList() override;

    // PlayWindowSettingsTarget
    void setPlayWindowBoxes(const QString &height, const QString &width, const QString &top,
                            const QString &left) override;
    void autoSearchSize() override;
    void setChannel(int index) override;
    void setCheckFullSelect(Qt::CheckState state) override;

    // ExitActions
    void showConsole() override;
    void removeTrayIcon() override;
    void endProgram() override;

    SingleInstance &m_instance;
    MessageLog m_messageLog;
    SettingsLoadState m_settingsLoad;    // on while the console puts the stored settings back
    MusicLevel m_musicLevel;             // the main music's fade-in and after-speech levels, handed to their writers
    SongsSinceSpeech m_songsSinceSpeech; // the songs the music-loop speeches wait for, handed to their users
    Frame11 *m_frame11 = nullptr;
    OptionPage *m_optionPage = nullptr;
    std::unique_ptr<OptionLogoControls> m_logoControls; // the option page's boxes for the logo option
    LogoOption *m_logoOption = nullptr;
    std::unique_ptr<FrmTopMost> m_overlay;
    std::unique_ptr<StationPlaybackLinks> m_playbackLinks; // before the playback, which asks it
    std::unique_ptr<PlaybackStation> m_playback;
    // The tasks' and the housekeeping's links to the station; before the
    // tasks, so it goes after them.
    std::unique_ptr<StationTaskWiring> m_taskWiring;
    friend class StationTaskWiring;
    std::unique_ptr<StationTasks> m_tasks;
    PreviewMirror *m_preview = nullptr;
    std::unique_ptr<IdleTime> m_idleTime;
    IdleWatcher *m_idleWatcher = nullptr;
    QDate m_renewedFor;
    AutoRunEntry m_autoRun;
    std::unique_ptr<StationOptionEffects> m_optionEffects;
    std::unique_ptr<TerminationWatcher> m_termination;
    // What the splash, the dialogs and the network-time window ask of the station.
    std::unique_ptr<FrameLinks> m_frameLinks;
    // Every box opens with the splash aside; the boxes installed before come back at the end.
    // They hold the busy state the console and its tray icon obey.
    DialogService &m_boxesBefore;
    std::unique_ptr<SplashAsideDialogs> m_boxes;
    std::unique_ptr<FrmTips> m_splash;
    std::unique_ptr<MainForm1> m_mainForm;
    // Before the speech window, whose grids show its models.
    std::unique_ptr<SpeechTaskLists> m_speechLists;
    // The speech window's and its schedulers' links to the station; they reach the parts below.
    friend class SpeechWindowLinks;
    std::unique_ptr<SpeechWindowLinks> m_speechWindowLinks;
    std::unique_ptr<TTSAppMain> m_speech;
    std::unique_ptr<OverlayCaptions> m_overlayCaptions; // made with the overlay
    std::unique_ptr<CaptionConsoleLinks> m_captionConsole;
    std::unique_ptr<frmMoveFont> m_captions;
    std::unique_ptr<CaptionRunner> m_captionRunner; // ends before the window whose controls it reads
    std::unique_ptr<frmTimeShow> m_clockFont;
    std::unique_ptr<BgMusicBoxes> m_backgroundMusicBoxes;
    std::unique_ptr<frmBGmusic> m_backgroundMusic;
    std::unique_ptr<ScriptEditorLinks> m_scriptEditorLinks;
    std::unique_ptr<frmPresentation> m_presentation;
    std::unique_ptr<SpeechTaskEditorLinks> m_speechTaskEditorLinks; // before the editor, so it goes after it
    std::unique_ptr<frmTTSModify> m_speechTaskEditor;
    std::unique_ptr<SpeechTaskWiring> m_speechTaskWiring; // uses the editor and the lists
    std::unique_ptr<SpeechScheduling> m_speechScheduling; // uses the speech window and the lists
    std::unique_ptr<ClockSetter> m_clockSetter;
    std::unique_ptr<netTime> m_netTime;
    QPointer<frmFileBak> m_fileBackup;
    // Last, so it goes first: its ticks read the windows above.
    std::unique_ptr<ShutdownService> m_shutdown;
    std::unique_ptr<Housekeeping> m_housekeeping;
    bool m_loaded = false;
};
