/*
 * Ties a text box, a count label and a tick box to the message log by four signals: a new message
 * may show the panel, a new line is appended, a reset reloads the whole text and a new count goes
 * to the label. The buttons work the other way: they call the log or hide the panel and never edit
 * the text box themselves. The constructor connects all this first and then fills the panel from
 * the log's present state, since the signals tell only of later changes.
 */
#include "frame/frame11.h"

#include "common/controlini.h"
#include "common/twips.h"
#include "frame/optionpage.h"
#include "store/messagelog.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

Frame11::Frame11(MessageLog &log, QWidget *optionPage)
    : QGroupBox(QStringLiteral("消息"), optionPage),
      txtInformation(new QPlainTextEdit(this)),
      lbl_LOGScount(new QLabel(this)),
      cmdOpenTXT(new QPushButton(QStringLiteral("展开"), this)),
      cmdTipsClear(new QPushButton(QStringLiteral("清空"), this)),
      cmdTipsHide(new QPushButton(QStringLiteral("隐藏"), this)),
      chkLogTips(new QCheckBox(QStringLiteral("消息提醒"), optionPage)),
      m_log(log)
{
    setObjectName(QStringLiteral("Frame11"));
    // Hand-placed children: the panel keeps its own size and place on the
    // page and is never put into a layout.
    setFixedSize(twips(4935), twips(1455));
    move(twips(120), twips(5040));

    txtInformation->setObjectName(QStringLiteral("txtInformation"));
    txtInformation->setGeometry(8, 16, twips(3975), twips(1095));
    txtInformation->setReadOnly(true);
    // Without this the undo history would grow with the appended lines.
    txtInformation->setUndoRedoEnabled(false);
    txtInformation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtInformation->setToolTip(QStringLiteral("最大存储36500条"));
    QPalette black = txtInformation->palette();
    black.setColor(QPalette::Text, Qt::black);
    txtInformation->setPalette(black);

    // QRect::right() is left + width - 1, so a box w pixels wide gives column w + 13; 6 pixels
    // stay free at the panel's right edge.
    const int column = txtInformation->geometry().right() + 6;
    const int columnWidth = width() - column - 6;
    lbl_LOGScount->setObjectName(QStringLiteral("lbl_LOGScount"));
    lbl_LOGScount->setGeometry(column, 12, columnWidth, 16);
    int top = 32;
    for (QPushButton *button : {cmdOpenTXT, cmdTipsClear, cmdTipsHide}) {
        button->setGeometry(column, top, columnWidth, 20);
        top += 21;
    }
    cmdOpenTXT->setObjectName(QStringLiteral("cmdOpenTXT"));
    cmdTipsClear->setObjectName(QStringLiteral("cmdTipsClear"));
    cmdTipsHide->setObjectName(QStringLiteral("cmdTipsHide"));

    // A child of the option page, not of the panel, so it stays in sight while the panel is
    // hidden. The move below needs the panel's size and place to be set already.
    chkLogTips->setObjectName(QStringLiteral("chkLogTips"));
    // Just below the panel, so the panel it shows never covers it.
    chkLogTips->move(x(), y() + height() + 4);
    chkLogTips->setToolTip(QStringLiteral("记录每个播放节目所发生情况及错误信息等等"));
    chkLogTips->installEventFilter(this);

    // clicked, not toggled: toggled would also fire when setLogTipsValue() changes the box, and
    // the loaded value would be written straight back.
    connect(chkLogTips, &QCheckBox::clicked, this, &Frame11::chkLogTips_Click);
    connect(cmdOpenTXT, &QPushButton::clicked, this, &Frame11::cmdOpenTXT_Click);
    connect(cmdTipsClear, &QPushButton::clicked, this, &Frame11::cmdTipsClear_Click);
    connect(cmdTipsHide, &QPushButton::clicked, this, &Frame11::cmdTipsHide_Click);

    connect(&m_log, &MessageLog::messageAdded, this, &Frame11::showIfAsked);
    connect(&m_log, &MessageLog::lineAppended, this, &Frame11::showLine);
    connect(&m_log, &MessageLog::textReset, this, &Frame11::showAllLines);
    connect(&m_log, &MessageLog::countTextChanged, lbl_LOGScount, &QLabel::setText);

    lbl_LOGScount->setText(m_log.countText());
    showAllLines();
    raise();
    // An explicit hide() keeps the panel hidden when Qt shows the page with its children.
    hide();
}

int Frame11::logTipsValue() const
{
    return OptionPage::value(chkLogTips);
}

void Frame11::setLogTipsValue(int state)
{
    OptionPage::setValue(chkLogTips, state);
}

void Frame11::chkLogTips_MouseMove()
{
    show();
    caretToEnd();
}

void Frame11::chkLogTips_Click()
{
    const bool ticked = chkLogTips->isChecked();
    m_iniFile.SpecifyIni(ControlIni::controlIniPath());
    m_iniFile.WriteString(ControlIni::Boxes, ControlIni::LogTips, ticked ? QStringLiteral("1") : QStringLiteral("0"));
    if (ticked)
        show();
    else
        cmdTipsHide_Click();
}

void Frame11::cmdOpenTXT_Click()
{
    // The file is written first, so the editor finds it even before the
    // first message and after a write that failed.
    m_log.tidyAndRewrite();
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_log.filePath()));
}

void Frame11::cmdTipsClear_Click()
{
    m_log.clear();
}

void Frame11::cmdTipsHide_Click()
{
    hide();
}

void Frame11::txtInformation_Change()
{
    caretToEnd();
    m_log.tidyAndRewrite();
}

bool Frame11::eventFilter(QObject *watched, QEvent *event)
{
    // By Qt's default a widget gets MouseMove only while a button is held, so Enter is what
    // catches a plain hover.
    if (watched == chkLogTips && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove))
        chkLogTips_MouseMove();
    return QGroupBox::eventFilter(watched, event);
}

void Frame11::showAllLines()
{
    txtInformation->setPlainText(m_log.lines().join(QLatin1Char('\n')));
    caretToEnd();
}

void Frame11::showLine(const QString &line)
{
    txtInformation->appendPlainText(line);
    caretToEnd();
}

void Frame11::showIfAsked()
{
    if (chkLogTips->isChecked())
        show();
}

void Frame11::caretToEnd()
{
    // The anchor moves along, so a selection made in the text is dropped.
    txtInformation->moveCursor(QTextCursor::End);
}
