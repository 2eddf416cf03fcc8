#pragma once

#include "frame/optionsettingsfile.h"

#include <QTime>
#include <QWidget>

#include <array>
#include <optional>

class Frame11;
class OptionEffects;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QVBoxLayout;

// The console's option page ("选项设置"). Each control is a live setting,
// which the station's other parts read through the readings below. A click on
// an option (mouse or keyboard) writes it at once to 【CONTROL】.ini (the
// shutdown time to 【TIMERSET】.ini) and then applies its effects; setting a
// control in code runs no handler, except for 隐藏窗口 and the start delay,
// which write on every change.
class OptionPage : public QWidget {
    Q_OBJECT
public:
    // effects must outlive the page.
    explicit OptionPage(OptionEffects &effects, QWidget *parent = nullptr);

    // A check box's value as stored: 0 unticked, 1 ticked, 2 grey.
    static int value(const QCheckBox *box);
    // Sets a box's value in code (no handler runs); only 2 makes it grey, and
    // a box that is not grey cycles between ticked and unticked on clicks.
    static void setValue(QCheckBox *box, int state);

    // The message-log option (消息提醒) lies with the message panel, which
    // owns its behaviour; the page loads it with the other boxes.
    void placeLogTips(Frame11 &messagePanel);
    // Puts the no-play days frame ("设置停播日期（控制所有项目）": the weekday
    // boxes, the no-play dates and 立即生效) into the layout of place.
    void placeNoPlayDays(QWidget *place);
    // Puts the no-play dates under the weekday boxes.
    void placeNoPlayDates(QWidget *dates);

    // 媒体广告's steps: write 显示图片, open the picture show when ticked,
    // reset the advert button's colour.
    void picfree();
    // Marks 立即生效 red: a change waits to be applied.
    void effectColor();
    // 立即生效: clears the mark, then the day gate re-evaluates today.
    void cmdResetRun_Click();
    // Applies the stored clock font ([时间字体]) to the overlay clock.
    void ReadTimeShow();
    // Whether 立即生效 is marked red.
    bool resetRunMarked() const;

    // The live settings, read by what they mean.
    bool pictureShowOn() const;    // 媒体广告
    bool captionsOn() const;       // 字幕任务
    bool speechOn() const;         // 播音任务
    bool personalVolumeOn() const; // 个性音量
    Qt::CheckState personalVolumeState() const;
    bool screenSaverOn() const;  // 屏保模式
    bool hideWindowsOn() const;  // 隐藏窗口
    bool fileNameOnlyOn() const; // 显示名称
    bool previewListOn() const;  // 预览列表
    bool listColourOn() const;   // 列表填色
    bool netTimeOn() const;      // 网络校时
    bool clockOn() const;        // 显示时间
    bool logoOn() const;         // 台标LOGO
    bool autoBackListOn() const; // 自动返回列表
    bool alarmTellOn() const;
    // The working period and whether it is on.
    bool workTimeOn() const;
    QTime workStart() const;
    QTime workEnd() const;
    // The timed shutdown, its time, and whether a stopped day shuts down too.
    bool closeComputerOn() const;
    QTime closeTime() const;
    bool shutdownOnStoppedDayOn() const;
    // The start delay in seconds, as the list shows it.
    int startDelaySeconds() const;
    // The no-play weekdays, Monday first.
    std::array<bool, 7> noPlayWeekdays() const;
    // Sets 字幕任务 in code, as the caption window asks (no handler runs).
    void setCaptionsValue(int state);
    // The logo option's controls, which the logo option drives: its box (a
    // click on it signals logoClicked; setting it in code runs no handler)
    // and the logo's top and left.
    void setLogoOn(bool on);
    QString logoTopText() const;
    QString logoLeftText() const;
    // Read-only, the position boxes take no typing.
    void setLogoPositionReadOnly(bool readOnly);

    // The stored settings put back by the settings loader; no click handler
    // runs (隐藏窗口 and the start delay write on every change).
    // The box stored under key ([复选控制], and the network time's and working
    // period's own boxes); a key of no box changes nothing.
    void loadBox(const QString &key, int state);
    // Whether that box is ticked (not grey).
    bool boxTicked(const QString &key) const;
    // Chooses the stored start delay when the list offers it, else the
    // default; gives whether the stored one was chosen.
    bool loadStartDelay(std::optional<int> seconds);
    void loadAutoRunUnticked();
    void loadWorkingPeriod(std::optional<QTime> start, std::optional<QTime> end);
    void loadLogoPosition(const QString &top, const QString &left);
    void loadShutdownTime(QTime time);
    // A ticked option locks what it fixes: the working period its pickers
    // (and frees 整点报时), the logo its position, the shutdown its time.
    void lockWorkingPeriod();
    void lockLogoPosition();
    void lockShutdownTime();

Q_SIGNALS:
    void logoClicked();
    void mnuBakTasks_Click();
    void mnuImportTasks_Click();

private:
    QCheckBox *boxStoredAs(const QString &key) const;
    void buildControls();
    void layOut();
    void connectHandlers();
    void onClick(QCheckBox *box, void (OptionPage::*handler)());
    void onClickWrite(QCheckBox *box, const QString &key);
    void writeBox(const QString &key, const QCheckBox *box);
    void reportIfFailed(bool written, const QString &file, const QString &key);

    void checkVoiceValue_Click();
    void chkCloseComputer_Click();
    void weekday_Click(const QString &key, const QCheckBox *box);
    void chkHideFormAll_Click();
    void chkListColor_Click();
    void chkNetTime_Click();
    void chkPic_Click();
    void chkPingBao_Click();
    void chkScrollOpen_Click();
    void chkTimeShow_Click();
    void chkTTS_Click();
    void chkViewList_Click();
    void chkWorkTime_Click();
    void cboDelayRun_Click(int index);
    void chkAutoRun_MouseUp();

    QCheckBox *chkPic = nullptr;
    QCheckBox *chkScrollOpen = nullptr;
    QCheckBox *chkTTS = nullptr;
    QCheckBox *checkVoiceValue = nullptr;
    QCheckBox *chkPingBao = nullptr;
    QCheckBox *chkHideFormAll = nullptr;
    QCheckBox *chkLowPathName = nullptr;
    QCheckBox *chkViewList = nullptr;
    QCheckBox *chkListColor = nullptr;
    QCheckBox *chkNetTime = nullptr;
    QCheckBox *chkTimeShow = nullptr;
    QCheckBox *chkWorkTime = nullptr;
    QTimeEdit *DTPicStartTime = nullptr;
    QTimeEdit *DTPicEndTime = nullptr;
    QCheckBox *chkAlarmTell = nullptr;
    QCheckBox *chkCloseComputer = nullptr;
    QTimeEdit *DTPCloseTime = nullptr;
    QCheckBox *chkclsRetime = nullptr;
    QComboBox *cboDelayRun = nullptr;
    QCheckBox *chkAutoBackList = nullptr;
    QCheckBox *chkMonday = nullptr;
    QCheckBox *ChkTuesday = nullptr;
    QCheckBox *ChkWednesday = nullptr;
    QCheckBox *ChkThursday = nullptr;
    QCheckBox *ChkFriday = nullptr;
    QCheckBox *ChkSaturday = nullptr;
    QCheckBox *chkSund = nullptr;
    QPushButton *cmdResetRun = nullptr;
    // "设置停播日期（控制所有项目）": the weekday boxes, the no-play dates and
    // 立即生效; the console places the frame beside the other options.
    QGroupBox *noPlayDaysFrame = nullptr;
    QCheckBox *chkAutoRun = nullptr;
    QCheckBox *chkLogo = nullptr;
    QLineEdit *txtLogoTop = nullptr;
    QLineEdit *txtLogoLeft = nullptr;
    // "备份数据" and "还原数据": open the backup window in its mode.
    QPushButton *mnuBakTasks = nullptr;
    QPushButton *mnuImportTasks = nullptr;
    // The message panel, whose box 消息提醒 the page loads; null until placeLogTips.
    Frame11 *m_messagePanel = nullptr;

    OptionEffects &m_effects;
    OptionSettingsFile m_file;
    QGridLayout *m_options = nullptr;
    QVBoxLayout *m_noPlayDatesSlot = nullptr;
    int m_workTimeBeforeClick = 0;
};
