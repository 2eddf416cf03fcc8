#pragma once

#include "frame/optionsettingsfile.h"

#include <QWidget>

class OptionEffects;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QVBoxLayout;

// The console's option page ("选项设置"). Each control is a live setting that
// other windows read directly. A click on an option (mouse or keyboard)
// writes it at once to 【CONTROL】.ini (the shutdown time to 【TIMERSET】.ini)
// and then applies its effects; setting a control in code runs no handler,
// except for 隐藏窗口 and the start delay, which write on every change.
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

    // The message-log option (消息提醒), which the console places with its
    // message panel; the page does not own its behaviour.
    void placeLogTips(QCheckBox *box);
    // Puts the no-play dates under the weekday boxes of noPlayDaysFrame.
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

    // Neighbours whose handlers belong to the autostart and logo settings.
    QCheckBox *chkAutoRun = nullptr;
    QCheckBox *chkLogo = nullptr;
    QLineEdit *txtLogoTop = nullptr;
    QLineEdit *txtLogoLeft = nullptr;
    // Null until placeLogTips.
    QCheckBox *chkLogTips = nullptr;

    // "备份数据" and "还原数据": open the backup window in its mode.
    QPushButton *mnuBakTasks = nullptr;
    QPushButton *mnuImportTasks = nullptr;

Q_SIGNALS:
    void mnuBakTasks_Click();
    void mnuImportTasks_Click();

private:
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

    OptionEffects &m_effects;
    OptionSettingsFile m_file;
    QGridLayout *m_options = nullptr;
    QVBoxLayout *m_noPlayDatesSlot = nullptr;
    int m_workTimeBeforeClick = 0;
};
