#pragma once

#include "frame/class1.h"
#include "frame/longlivedwindow.h"

#include <array>
#include <functional>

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

// The speech window: the voice console, the speech task list and today's
// waiting list. One long-lived window, created on first use.
class TTSAppMain : public LongLivedWindow {
    Q_OBJECT
public:
    // What the window's load reads of the console.
    struct LoadContext {
        int startDelaySeconds = 5; // the console's start delay (cboDelayRun)
    };

    explicit TTSAppMain(QWidget *parent = nullptr);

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

    // The speak-now sequence every speech passes through.
    void SpeakBtn_Click();

    // A speech counts as running while StopBtn is enabled or the
    // after-speech control runs.
    bool speechBusy() const;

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
    void speakNow();
    void writeSpeechSetting(const QString &key, const QString &value);
    void paintGrid(QTableWidget *grid, const QList<int> &colouredColumns);

    Class1 m_ini;
};
