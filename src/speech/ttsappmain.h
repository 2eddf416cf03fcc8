#pragma once

#include "common/longlivedwindow.h"
#include "common/speechbusysigns.h"
#include "speech/speaknow.h"
#include "store/class1.h"

#include <array>
#include <functional>
#include <memory>

class MediaPlayer;
class PlayerSpeechOutput;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTableWidget;
class QTimer;
class SpeechEngine;

// The speech window: the voice console, the speech task list and today's
// waiting list. One long-lived window, created on first use.
class TTSAppMain : public LongLivedWindow, public SpeechBusySigns {
    Q_OBJECT
public:
    // What the window's load reads of the console.
    struct LoadContext {
        int startDelaySeconds = 5; // the console's start delay (cboDelayRun)
    };

    // The voice and the console's two players; the window takes them.
    struct SpeechParts {
        std::unique_ptr<SpeechEngine> engine;
        std::unique_ptr<MediaPlayer> voicePlayer;      // sounds the synthesised speech
        std::unique_ptr<MediaPlayer> backgroundPlayer; // wmpPlayBG
    };
    // espeak-ng's Mandarin voice read through pinyin, and two players on the
    // station's outputs.
    static SpeechParts systemSpeechParts();

    explicit TTSAppMain(QWidget *parent = nullptr);
    explicit TTSAppMain(SpeechParts parts, QWidget *parent = nullptr);
    ~TTSAppMain() override;

    // The splash as a please-wait note while the list loads.
    std::function<void()> showSplash;
    std::function<void()> hideSplash;
    // Whether the console's 列表填色 option is ticked.
    std::function<bool()> listColorOn;

    // Arms the start delay: the speech list loads the start delay plus two
    // seconds after the window's load.
    void Form_Load(const LoadContext &context);

    // Reloads 【TTS】.ini and rebuilds today's waiting list behind the
    // splash; the window is hidden first and the splash is hidden at the end.
    void getTTS_ini();

    // What the speak-now sequence does to the main music: the fades stop,
    // the main volume is saved and lowered while speaking, then restored.
    void setMusicHooks(SpeakNow::MusicHooks hooks);

    // The speak-now sequence every speech passes through: speaks the text of
    // MainTxtBox at the volume of VolumeSldr; an empty text shows
    // "朗读内容不能为空". A voice that cannot be loaded is logged once (until a
    // speech succeeds) and speaks nothing.
    void SpeakBtn_Click();
    void StopBtn_Click();

    // The signs of a speech run in progress (the station's one busy test,
    // speechBusy, reads them).
    bool stopEnabled() const override;
    bool afterSpeechTimerActive() const override;
    bool backgroundPlaying() const override;

    // Repaints the speech task grid and the waiting list (a colour per
    // column while 列表填色 is ticked, white and black otherwise).
    void HFGD_MColsColor();
    // Repaints the broadcast-script grid: columns 1 and 3 in colour while
    // 列表填色 is ticked, plain otherwise.
    void HFPnColsColor();

    QPlainTextEdit *MainTxtBox;
    QCheckBox *chkMTone;
    QLineEdit *txtBG_path;
    QSlider *VolumeSldr;
    QPushButton *SpeakBtn;
    QPushButton *StopBtn;
    // The hidden player of the prompt tone and the background music.
    MediaPlayer *wmpPlayBG;
    QTableWidget *HFGD_M;       // the speech task grid
    QTableWidget *HF_WaitList;  // today's waiting speech occurrences
    QLabel *Label15;
    QTableWidget *HFGd_Presentation; // the broadcast scripts
    std::array<QRadioButton *, 3> OptPlayTTSmode;
    QComboBox *cboTimeCountplayTTS;
    QCheckBox *chkChangeSongToSpeak;
    QComboBox *cboPlayMusicNum;

    QTimer *tmr_TTS_RunDelay;
    QTimer *tmrTTScheck;
    QTimer *tmrMscControl;

public Q_SLOTS:
    void tmr_TTS_RunDelay_Timer();
    void tmrTTScheck_Timer();
    void tmrMscControl_Timer();

private:
    void loadSpeechTasks();
    void logSpeechFailure(const QString &line);
    void writeSpeechSetting(const QString &key, const QString &value);
    void paintGrid(QTableWidget *grid, const QList<int> &colouredColumns);

    Class1 m_ini;
    std::unique_ptr<SpeechEngine> m_engine;
    MediaPlayer *m_voicePlayer;
    std::unique_ptr<PlayerSpeechOutput> m_voiceOutput;
    SpeakNow *m_speakNow;
    QString m_lastSpeechFailure;
};
