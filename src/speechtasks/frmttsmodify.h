#pragma once

#include "common/longlivedwindow.h"
#include "speechtasks/speechtaskform.h"

#include <QString>
#include <QStringList>

#include <array>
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
class SpeechTaskEditorTarget;

// The speech task editor: one window object that creates, changes or shows
// one timed speech task. Every way of closing it unloads its fields, so the
// next opening starts from the defaults again.
class frmTTSModify : public LongLivedWindow {
    Q_OBJECT
public:
    // The target, which reaches the speech window and the station, must
    // outlive the editor; it is asked only once the editor is used.
    explicit frmTTSModify(SpeechTaskEditorTarget &target, QWidget *parent = nullptr);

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
    // A new task's name and text, as a script topic hands them over.
    void fillNameAndContent(const QString &name, const QString &content);

    // The section of the task loaded for editing, 0 for a new task.
    int editSpeechIndex = 0;
    std::optional<QString> loadedName;

    // txtTTS_BGmusic, which the background-music picker fills.
    QString backgroundMusic() const;
    void setBackgroundMusic(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void waveLock();
    // cboSpeaker_name lists the installed voices' display names and shows
    // cboSpeaker's voice; chooseEngineVoice sets cboSpeaker to the voice
    // cboSpeaker_name shows.
    void showVoiceNames();
    void chooseEngineVoice();

    SpeechTaskEditorTarget &m_target;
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
    bool m_loaded = false;
};
