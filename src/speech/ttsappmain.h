#pragma once

#include "common/longlivedwindow.h"
#include "common/speechbusystate.h"
#include "speech/scriptlistview.h"
#include "speech/speaknow.h"
#include "speech/speechmodesettings.h"
#include "speech/voicenames.h"

#include <QDateTime>

#include <array>
#include <memory>
#include <optional>

class AfterSpeechControl;
class AfterSpeechLinks;
class AfterSpeechRunner;
class MediaPlayer;
class MusicLevel;
class SongsSinceSpeech;
class QAbstractItemModel;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTableView;
class QTimer;
class ScriptListTab;
class ScriptListTarget;
class SpeechFiles;
class SpeechListTarget;
class SpeechMusicTarget;
class SpeechStationTarget;
class SpeechVoice;
struct SpeakRequest;

// The speech window: the voice console, the speech-mode panel with today's
// waiting list, the speech task and script tabs, and a hidden console of
// flags, event log and operations. One long-lived window, created on first
// use, without a title bar; closing it only hides it.
class TTSAppMain : public LongLivedWindow, public SpeechBusySigns, private ScriptListView {
    Q_OBJECT
public:
    // What the window's load reads of the main window.
    struct LoadContext {
        int startDelaySeconds = 5; // cboDelayRun
        bool ttsOn = true;         // chkTTS
        bool workTimeOn = false;   // chkWorkTime
        QTime workEnd{};           // DTPicEndTime
        QDateTime now{};           // the station's clock
    };

    // The voice (null with its reason when it could not be made) and the
    // background player; the window takes them.
    struct SpeechParts {
        std::unique_ptr<SpeechVoice> voice;
        QString voiceError;
        std::unique_ptr<MediaPlayer> backgroundPlayer; // wmpPlayBG
    };
    // The espeak-ng voice on the player layer's audio devices, and a player.
    static SpeechParts systemSpeechParts();

    // What the window reaches around it; all must outlive it.
    struct Targets {
        SpeechStationTarget &station;
        ScriptListTarget &scripts;
        SpeechListTarget &lists;
        SpeechMusicTarget &music;
        MusicLevel &musicLevel;                // the main volume a speech's end returns to
        SongsSinceSpeech &songs;               // the songs since the last speech, moved on after one
        const SettingsLoadState &settingsLoad; // no speech-mode setting is written while on
    };

    explicit TTSAppMain(const Targets &targets, QWidget *parent = nullptr);
    TTSAppMain(SpeechParts parts, const Targets &targets, QWidget *parent = nullptr);
    ~TTSAppMain() override;

    // The window's load: the lists, the voice, its formats and outputs, the
    // speak flags, and the start delay of the speech list.
    void Form_Load(const LoadContext &context);

    // Reloads 【TTS】.ini and rebuilds today's waiting list behind the
    // splash; the window is hidden first and the splash is hidden at the end.
    void getTTS_ini();

    // A task's voice settings, put into the console before it is spoken.
    struct VoiceSettings {
        std::optional<int> rate;
        std::optional<int> volume;
        QString speaker;
        QString backgroundMusic;
        QString backgroundVolume;
        std::optional<bool> tone;
    };
    // A value a control cannot take (no number, a voice not installed, a
    // volume the list lacks) leaves that control as it was.
    void loadVoiceSettings(const VoiceSettings &settings);

    // The speak-now sequence every speech passes through.
    bool SpeakBtn_Click(SpeakNow::Caller caller);
    SpeakNow *speakNow() const { return m_speakNow; }
    void StopBtn_Click();

    // What the speak-now sequence reads as it starts; cboVoice is refilled
    // from the engine's voices first.
    SpeakRequest speakRequest();
    // MainTxtBox: the text a speech speaks, which the operator sees.
    QString speechText() const;
    void setSpeechText(const QString &text) override;
    // Label14.
    void showWordCount(const QString &label);
    // txtBG_path, and the number at the start of cboM_mscVlm.
    QString backgroundMusic() const;
    int backgroundVolume() const;
    void setBackgroundMusic(const QString &path);
    // txtBG_path in black; in red with 路径错误： before the path.
    void showBackgroundMusicFound();
    void showBackgroundMusicMissing(const QString &path);
    // Unticks IsFilename and gives the speak flags a text is spoken with.
    int plainTextSpeakFlags();
    bool isSpeaking() const { return m_speaking; }
    bool isPaused() const { return m_paused; }
    bool toneWaiting() const;
    // PrBrVlmShow.
    void showVoiceLevel(int level);
    // 切歌 is ticked and music-loop mode is selected.
    bool changeSongAfterSpeech() const;
    // A failure of an unattended speech, logged once while it repeats.
    void logSpeechFailure(const QString &line);

    // Speaks the hourly time once, plainly: no tone, no background music;
    // the tone box is left as it was.
    void speakHourlyTime(const QString &text);
    // Plays "TONE.wav" of the program folder in the background player at
    // the speech volume.
    void playTone();

    // The after-speech control, which follows every speaking, and its
    // runner; its timers run as its state asks once afterSpeechChanged()
    // has been called.
    AfterSpeechControl &afterSpeech() { return *m_afterSpeech; }
    AfterSpeechRunner &afterSpeechRunner() { return *m_afterSpeechRunner; }
    void afterSpeechChanged();
    // Whether the timed dispatcher may speak a due row now: nothing is
    // busy, or a cycle waits for exactly that row after a hand-over.
    bool mayStartScheduledSpeech() const;

    // The speech-busy state: the stop button, the cycle from its first
    // speaking to the end of the volume's return, the background player,
    // the prompt tone's wait and a speech written to a WAV file.
    bool stopEnabled() const override;
    bool afterSpeechTimerActive() const override;
    bool backgroundPlaying() const override;
    bool speechWorkRunning() const override;

    // The speech-mode panel: OptPlayTTSmode's index (0 timed, 1 music loop,
    // 2 delay loop), the numbers of cboPlayMusicNum and cboTimeCountplayTTS,
    // 切歌. The setters give false for a value the controls do not offer.
    int playTTSmode() const;
    bool setPlayTTSmode(int index);
    int songsBetweenSpeeches() const;
    bool setPlayMusicNum(const QString &text);
    int secondsBetweenSpeeches() const;
    bool setTimeCountPlayTTS(const QString &text);
    bool changeSongToSpeak() const;
    void setChangeSongToSpeak(Qt::CheckState state);
    // Label15 above the waiting list, the four status labels (0 to 3) and
    // the clock Label10.
    static constexpr int StatusBarCount = 4;
    void showWaitingStatus(const QString &text);
    void showStatusBar(int index, const QString &text);
    void showClock(const QDateTime &now);
    // The task tab in front; the script grid reloaded from the library.
    void showTaskTab();
    void reloadScripts();
    // 新建 of the task tab, as if clicked.
    void newSpeechTask();
    // The engine's voices as VoiceCB lists them.
    QStringList engineVoices() const;

    void HFGD_MColsColor();
    void HFPnColsColor();
    // Empties the waiting list to one blank row and shows strCap in Label15.
    void WHF_flag(const QString &strCap);

    // Voices: the catalogue's display names against the installed voices.
    const VoiceNames &voiceNames() const { return m_voiceNames; }
    void VoicePriorityLevel();
    bool FindSpeaker(const QString &strSpeaker);
    // The speech SDK's samples folder: there is none here.
    QString GetDirectory() const { return QString(); }

    // The speak controls, the flags and the event log.
    void updateSpeakControls(bool isSpeaking, bool isPaused);
    static int setFlagBit(int boxValue, int flags, int bit);
    int speakFlags() const { return m_speakFlags; }
    void addDebugText(const QString &message, const QString &detail);
    void logVoiceEvent(const QStringList &fields);
    void selectSpokenText(int start, int length);

    // Hidden console operations.
    void PauseBtn_Click();
    void SkipBtn_Click();
    void ResetBtn_Click();
    void menuFileExit_Click();
    void menuAbout_Click();

    // Audio outputs and output formats.
    void fillFormatList();
    void addFormatItem(const QString &name, int code);
    void FormatCB_Click();
    void AudioOutputCB_Click();
    // The chosen output format's code (FormatCB), for WAV files.
    int outputFormat() const;

    SpeechVoice *Voice = nullptr;

    // The speech task lists' views: TTS_HFGD_M and HF_WaitList show their
    // models, each column as wide as its twips (0 hides it); the grid's
    // current row (-1 with none); the grid and its 删除 on or off together;
    // the waiting list on or off, and its row made current, scrolled to the
    // top with toTop; lblMaxRowsTips.
    void showSpeechModels(QAbstractItemModel &tasks, const QList<int> &taskColumnTwips, QAbstractItemModel &waiting,
                          const QList<int> &waitingColumnTwips);
    int currentTaskRow() const;
    void enableTaskDelete(bool on);
    void enableWaitingList(bool on);
    void selectWaitingRow(int row, bool toTop);
    void showMaxRowsTip(const QString &text, bool shown);
    // The hidden name search's text, which also guards the last task's delete.
    QString taskSearchText() const;

Q_SIGNALS:
    // The task tab's buttons: cmdTTSTask(index), 日期查找 with its two dates,
    // the hidden 查找 with its name, and 排序. A double click of the grid
    // acts as 查看, a click of its start-time title as 排序, and its pop-up
    // menu as the buttons, with 立即播放 besides; a double click of the
    // waiting list opens its row.
    void speechTaskCommand(int index);
    void playSelectedTask();
    void waitingRowOpened(int row);
    void findTasksByDate(const QDate &from, const QDate &to);
    void findTasksByName(const QString &name);
    void sortTasksByStart();

public Q_SLOTS:
    // The Timer event of tmr_TTS_RunDelay, which the load arms to fire once,
    // two seconds after the start delay: the speech lists' first load.
    void tmr_TTS_RunDelay_Timer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTitleBar();
    void buildConsole();
    void buildModePanel();
    void buildTabs();
    void buildHiddenPart();
    void connectTaskGrid();
    void connectScriptTab();
    // ScriptListView
    void showScriptModel(ScriptGridModel &model) override;
    int currentScriptRow() const override;
    void enableScriptDelete(bool on) override;
    QString scriptKeyword() const override;
    void connectVoice();
    bool VoiceCB_Click();
    void cboVoice_Click();
    void cmdCHvoiceEditer_Click();
    void flagBox_Click(QCheckBox *box, int bit);
    void chkSpFlagIsXML_Click();
    void initialisationFailed(const QString &description);
    void TTS_ShowTitle();
    void get_Pstn();
    void loadSpeechTasks();
    void connectModeSettings();

    Targets m_targets;
    SpeechModeSettings m_modeSettings;
    SpeechBusyState m_busy;
    VoiceNames m_voiceNames;
    std::unique_ptr<AfterSpeechLinks> m_afterSpeechLinks;
    std::unique_ptr<AfterSpeechControl> m_afterSpeech;
    AfterSpeechRunner *m_afterSpeechRunner = nullptr;
    QTimer *tmr_TTS_RunDelay = nullptr;
    std::unique_ptr<SpeechVoice> m_voice;
    QString m_voiceError;
    SpeakNow *m_speakNow = nullptr;
    SpeechFiles *m_files = nullptr;
    QString m_lastSpeechFailure;
    bool m_speaking = false;
    bool m_paused = false;
    int m_speakFlags = 0;

    QLabel *Label10;
    std::array<QLabel *, StatusBarCount> lblStsBar;
    QLabel *imgTTSMinfrm;
    QLabel *imgTTSHidefrm;

    QPlainTextEdit *MainTxtBox;
    QComboBox *cboVoice;
    QComboBox *VoiceCB;
    QSlider *RateSldr;
    QLabel *lblTTS_Rate;
    QSlider *VolumeSldr;
    QLabel *lblTTS_Volume;
    QProgressBar *PrBrVlmShow;
    QComboBox *cboM_mscVlm;
    QCheckBox *chkMTone;
    QLineEdit *txtBG_path;
    QPushButton *cmdAdd_msc;
    QPushButton *cmdClear_m;
    QPushButton *cmdCHvoiceEditer;
    QComboBox *FormatCB;
    QComboBox *AudioOutputCB;
    QPushButton *SpeakBtn;
    QPushButton *StopBtn;
    QPushButton *cmdToSaveFile;
    QPushButton *cmdOpenWavFile;
    QPushButton *cmdImportTXT;
    QPushButton *cmdNone;

    QTabWidget *st_tts_palyList;
    std::array<QRadioButton *, 3> OptPlayTTSmode;
    QComboBox *cboTimeCountplayTTS;
    QComboBox *cboPlayMusicNum;
    QCheckBox *chkChangeSongToSpeak;
    QLabel *Label15;
    QLabel *lblMaxRowsTips;
    QTableView *HF_WaitList;

    QTabWidget *TTS_Tab;
    QTableView *TTS_HFGD_M;
    std::array<QPushButton *, 7> cmdTTSTask;
    QPushButton *cmdttsSort;
    QPushButton *cmdFindDate;
    QDateEdit *DTFindMin;
    QDateEdit *DTFindMax;
    // The name search, kept hidden.
    QLineEdit *txtFind;
    QPushButton *cmdFindTTSTask;
    QTableView *HFGd_Presentation;
    std::array<QPushButton *, 6> cmdPresentation;
    QLineEdit *txtKeyword;
    QPushButton *cmdKeyword;
    ScriptListTab *scriptList;

    // The File and Help menus, never shown; their items act by their keys.
    QAction *menuFileOpenText;
    QAction *menuFileSpeakWave;
    QAction *menuFileSaveToWave;
    QAction *menuFileExit;
    QAction *menuAbout;

    QFrame *hiddenPart;
    QLabel *Label14;
    QCheckBox *chkSpFlagAync;
    QCheckBox *chkSpFlagPurgeBeforeSpeak;
    QCheckBox *chkSpFlagIsXML;
    QCheckBox *chkSpFlagIsFilename;
    QCheckBox *chkSpFlagNLPSpeakPunc;
    QCheckBox *chkSpFlagPersistXML;
    QCheckBox *chkShowEvents;
    QPushButton *PauseBtn;
    QPushButton *SkipBtn;
    QLineEdit *SkipTxtBox;
    QPushButton *ResetBtn;
    QPlainTextEdit *DebugTxtBox;

    // The hidden player of the prompt tone and the background music.
    MediaPlayer *wmpPlayBG;
};
