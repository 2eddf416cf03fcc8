#pragma once

#include "common/longlivedwindow.h"
#include "common/speechbusystate.h"
#include "speech/speaknow.h"
#include "speech/speechmodesettings.h"

#include <QDateTime>
#include <QPoint>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class AfterSpeechControl;
class AfterSpeechLinks;
class MediaPlayer;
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
class SpeechFiles;
class SpeechVoice;

// The speech window: the voice console, the speech-mode panel with today's
// waiting list, the speech task and script tabs, and a hidden console of
// flags, event log and operations. One long-lived window, created on first
// use, without a title bar; closing it only hides it.
class TTSAppMain : public LongLivedWindow, public SpeechBusySigns {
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

    explicit TTSAppMain(QWidget *parent = nullptr);
    explicit TTSAppMain(SpeechParts parts, QWidget *parent = nullptr);
    ~TTSAppMain() override;

    // The splash as a please-wait note while the list loads.
    std::function<void()> showSplash;
    std::function<void()> hideSplash;
    // Whether the console's 列表填色 option is ticked.
    std::function<bool()> listColorOn;
    // Ends the station: after the initialisation failure box, and Quit.
    std::function<void()> endProgram;
    // The station's exit question, which Quit goes through.
    std::function<void()> askToQuit;
    // The speech task grid and the waiting list, which the station's speech
    // task lists fill: reads 【TTS】.ini and shows today's list; paints both
    // grids; empties the waiting list under a status text.
    std::function<void()> loadSpeechLists;
    std::function<void()> paintSpeechLists;
    std::function<void(const QString &strCap)> emptySpeechList;
    // Whether today's waiting list holds a due row whose wait window is
    // still open: the after-speech control's hand-over test.
    std::function<bool()> dueRowOpen;

    // The window's load: the lists, the voice, its formats and outputs, the
    // speak flags, and the start delay of the speech list.
    void Form_Load(const LoadContext &context);

    // Reloads 【TTS】.ini and rebuilds today's waiting list behind the
    // splash; the window is hidden first and the splash is hidden at the end.
    void getTTS_ini();

    void setMusicHooks(SpeakNow::MusicHooks hooks);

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

    // The after-speech control, which follows every speaking; its timers
    // run as its state asks once afterSpeechChanged() has been called.
    AfterSpeechControl &afterSpeech() { return *m_afterSpeech; }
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

    void HFGD_MColsColor();
    void HFPnColsColor();
    // Empties the waiting list to one blank row and shows strCap in Label15.
    void WHF_flag(const QString &strCap);

    // Voices: the catalogue's display names against the engine voice list.
    // Mode -1 fills the display list; any other maps its choice onto the
    // engine list. Gives the display list's text.
    static QString voiceNameMap(QComboBox *display, QComboBox *engine, int mode);
    void VoicePriorityLevel();
    bool FindSpeaker(const QString &strSpeaker);
    // The speech SDK's samples folder: there is none here.
    QString GetDirectory() const { return QString(); }

    // The speak controls, the flags and the event log.
    void updateSpeakControls(bool isSpeaking, bool isPaused);
    static int setFlagBit(int boxValue, int flags, int bit);
    void addDebugText(const QString &message, const QString &detail);
    void logVoiceEvent(const QStringList &fields);
    void selectSpokenText(int start, int length);
    bool speaking = false;
    bool paused = false;
    int speakFlags = 0;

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

    SpeechVoice *Voice = nullptr;

    QLabel *Label10;
    std::array<QLabel *, 4> lblStsBar;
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
    // The name search, kept hidden: its text also guards the last task's delete.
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

    QTimer *tmrNow;
    QTimer *tmrTTScheck;
    QTimer *tmrDelay;
    QTimer *tmrMscControl;
    QTimer *tmrVolumeRamp; // the main volume's return, one step a tick
    QTimer *tmr_TTS_RunDelay;

public Q_SLOTS:
    void tmr_TTS_RunDelay_Timer();
    void tmrMscControl_Timer();
    void tmrVolumeRamp_Timer();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildConsole();
    void buildModePanel();
    void buildTabs();
    void buildHiddenPart();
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
    void logSpeechFailure(const QString &line);
    void connectModeSettings();

    SpeechModeSettings m_modeSettings;
    SpeechBusyState m_busy;
    std::unique_ptr<AfterSpeechLinks> m_afterSpeechLinks;
    std::unique_ptr<AfterSpeechControl> m_afterSpeech;
    std::unique_ptr<SpeechVoice> m_voice;
    QString m_voiceError;
    SpeakNow *m_speakNow = nullptr;
    SpeechFiles *m_files = nullptr;
    QString m_lastSpeechFailure;
    bool dragOn = false;
    QPoint dragStart;
};
