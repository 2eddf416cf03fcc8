#pragma once

#include "common/longlivedwindow.h"
#include "speechtasks/speechtaskform.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;

// The speech task editor: one window object that creates, changes or shows
// one timed speech task. Every way of closing it unloads its fields, so the
// next opening starts from the defaults again.
class frmTTSModify : public LongLivedWindow {
    Q_OBJECT
public:
    explicit frmTTSModify(QWidget *parent = nullptr);

    // What the editor reaches of the speech window, set by the station.
    std::function<QStringList()> engineVoices;           // VoiceCB's items
    // voiceNameMap on (display, engine): mode -1 fills, else maps the choice.
    std::function<void(QComboBox *display, QComboBox *engine, int mode)> mapVoices;
    std::function<bool()> speechBusy;                    // a speech runs now
    std::function<void(const SpeechTaskForm &form)> speakOnce;
    std::function<void()> reloadLists;                   // getTTS_ini
    std::function<void()> showSpeechWindow;
    std::function<void()> pickBackgroundMusic;            // frmBGmusic for txtTTS_BGmusic
    std::function<std::optional<QString>()> importText;  // nullopt when cancelled
    std::function<QString(const QString &title, const QString &filter)> openWave;

    // The window's load at its first use after an unload: the defaults.
    void ensureLoaded();
    // Fills the fields from a stored task (faleToEdit); the task is then
    // saved in place, found again by its name.
    void loadTask(const SpeechTask &task, const std::optional<QString> &content);
    // encmd_tts_paly: 立即播送 while no speech runs; saving and the groups.
    void encmd_tts_paly(bool blnIsPlayNow, bool blnIs_cmdSave);

    SpeechTaskForm form() const;
    void setForm(const SpeechTaskForm &form);

    void cmdAddVioce_Click();
    void cmdPlayNow_Click();
    void cmdCancel_Click();
    // Hides the window and forgets its task; the speech window is shown.
    void unload();

    // The section of the task loaded for editing, 0 for a new task.
    int editSpeechIndex = 0;
    std::optional<QString> loadedName;

    QLineEdit *txtTTSName;
    QPlainTextEdit *txtTTSContent;
    QLabel *lblSTRcount;
    QDateEdit *DTP_TTSDateStart;
    QDateEdit *DTP_TTSDateEnd;
    QTimeEdit *DTP_TTSTimeStart;
    QTimeEdit *DTP_TTSTimeEnd;
    QLineEdit *txtInterval;
    QLineEdit *txtDelay;
    std::array<QCheckBox *, 7> chkTTSWeek;
    QComboBox *cboPriority;
    QComboBox *cboFrequency;
    QComboBox *cboTTSSwitch;
    QComboBox *cboSpeaker_name;
    QComboBox *cboSpeaker;
    QSpinBox *txtRate;
    QSpinBox *txtVolume;
    QCheckBox *chkSTone;
    QComboBox *cboSMscVlm;
    QLineEdit *txtTTS_BGmusic;
    QPushButton *cmdAddVioce;
    QPushButton *cmdCancel;
    QPushButton *cmdPlayNow;
    QPushButton *cmdAddTTSPath;
    QPushButton *cmdModifyImportTXT;
    QPushButton *cmdClearVoiceText;
    QPushButton *cmdAdd_BGmusic;
    QPushButton *cmdClear_S;
    std::array<QGroupBox *, 4> groups;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void waveLock();

    bool m_loaded = false;
};
