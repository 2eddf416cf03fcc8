#pragma once

#include "store/class1.h"

#include <QGroupBox>

class MessageLog;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The message panel "消息" of the console's option page: the log box, its
// count and the buttons 展开, 清空 and 隐藏. Hidden until a message arrives
// while 消息提醒 is ticked, the mouse moves over that box, or it is ticked.
//
// The panel lies on the option page at its own place (120, 5040 twips), in
// front of the page's other controls, with its option box chkLogTips just
// below it; neither is in a layout, so showing the panel moves nothing.
//
// The panel renders the message log and follows it line by line; the log
// stays the master copy.
class Frame11 : public QGroupBox {
    Q_OBJECT
public:
    Frame11(MessageLog &log, QWidget *optionPage);

    // 消息提醒's value as stored (0 unticked, 1 ticked, 2 grey), and setting
    // it in code as the settings loader does (no handler runs).
    int logTipsValue() const;
    void setLogTipsValue(int state);

public Q_SLOTS:
    void chkLogTips_MouseMove();
    // Runs on every change by the operator, by mouse or keyboard; setting the
    // box in code runs nothing.
    void chkLogTips_Click();
    // Opens the log file in the desktop's text editor.
    void cmdOpenTXT_Click();
    void cmdTipsClear_Click();
    void cmdTipsHide_Click();
    // Puts the caret at the end of the log and rewrites the log file (the
    // console runs it when it is shown).
    void txtInformation_Change();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showAllLines();
    void showLine(const QString &line);
    void showIfAsked();
    void caretToEnd();

    QPlainTextEdit *const txtInformation;
    QLabel *const lbl_LOGScount;
    QPushButton *const cmdOpenTXT;
    QPushButton *const cmdTipsClear;
    QPushButton *const cmdTipsHide;
    // 消息提醒: whether a new message shows the panel; stored as "LogTips"
    // under [复选控制] of "【CONTROL】.ini" when the operator changes it.
    QCheckBox *const chkLogTips;
    MessageLog &m_log;
    Class1 m_iniFile;
};
