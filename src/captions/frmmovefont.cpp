#include "captions/frmmovefont.h"

#include "captions/captionstyle.h"
#include "captions/captiontext.h"
#include "captions/captiontop.h"
#include "common/gridhelpers.h"
#include "common/labelfont.h"
#include "common/namedtimer.h"
#include "common/storedcolour.h"
#include "common/storedfont.h"
#include "common/wheelpager.h"
#include "common/windowplacement.h"
#include "platform/clock.h"
#include "platform/dialogservice.h"
#include "platform/programfolder.h"
#include "store/class1.h"
#include "store/leadingnumber.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
enum Column { NumberColumn, TextColumn, StartColumn, EndColumn, SwitchColumn, HiddenColumn, ColumnCount };

const QString On = QStringLiteral("开");
const QString TimeFormat = QStringLiteral("HH:mm:ss");

QString controlFile()
{
    return programFile(QStringLiteral("【CONTROL】.ini"));
}

QString scrollFile()
{
    return programFile(QStringLiteral("【SCROLL】.ini"));
}

QString itemTitle(int item)
{
    return QStringLiteral("预览第") + QString::number(item) + QStringLiteral("条");
}

QColor rgbColour(quint32 rgb)
{
    return QColor::fromRgb(rgb);
}

QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QComboBox *combo(const QString &name, bool editable, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(editable);
    return box;
}
} // namespace

frmMoveFont::frmMoveFont(QWidget *parent)
    : LongLivedWindow(parent, Qt::Window | Qt::FramelessWindowHint),
      MSHFGfont(new QTableWidget(this)),
      txtFont(new QPlainTextEdit(this)),
      DTPStart(new QTimeEdit(this)),
      DTPend(new QTimeEdit(this)),
      cboScrollSwicth(combo(QStringLiteral("cboScrollSwicth"), true, this)),
      cmdScrollAdd(button(QStringLiteral("cmdScrollAdd"), QStringLiteral("新建"), this)),
      cmdChange(button(QStringLiteral("cmdChange"), QStringLiteral("保存"), this)),
      cmdReturn(button(QStringLiteral("cmdReturn"), QStringLiteral("取消"), this)),
      cmdScrollDel(button(QStringLiteral("cmdScrollDel"), QStringLiteral("删除"), this)),
      Label10(new QLabel(this)),
      Label8(new QLabel(QStringLiteral("提示：字幕长度超出范围，请减少内容！"), this)),
      cboCrollLeftMove(combo(QStringLiteral("cboCrollLeftMove"), false, this)),
      cboTurner(combo(QStringLiteral("cboTurner"), false, this)),
      cboTop(combo(QStringLiteral("cboTop"), true, this)),
      cboSC_ChangeTime(combo(QStringLiteral("cboSC_ChangeTime"), true, this)),
      OptScrollMode{new QRadioButton(QStringLiteral("定时播放 （按照字幕任务列表设定的时间显示字幕）"), this),
                    new QRadioButton(QStringLiteral("列表循环"), this),
                    new QRadioButton(QStringLiteral("一次播放"), this)},
      chkNoLogoTime(new QCheckBox(QStringLiteral("隐藏台标和时间"), this)),
      chkSetBackcolor(new QCheckBox(QStringLiteral("背景色"), this)),
      cmdzmBackColor(button(QStringLiteral("cmdzmBackColor"), QString(), this)),
      cmdCabelColor(button(QStringLiteral("cmdCabelColor"), QStringLiteral("选择字体"), this)),
      cmdScrollSave(button(QStringLiteral("cmdScrollSave"), QStringLiteral("保存设置"), this)),
      lblDemo(new QLabel(QStringLiteral("字"), this)),
      tmrScroll(namedTimer(QStringLiteral("tmrScroll"), 1000, this)),
      tmrScrollCheck(namedTimer(QStringLiteral("tmrScrollCheck"), 10000, this)),
      tmrOrder(namedTimer(QStringLiteral("tmrOrder"), 60000, this)),
      tmrPreview(namedTimer(QStringLiteral("tmrPreview"), 1000, this)),
      m_bandColour(StoredColour::MenuText)
{
    setObjectName(QStringLiteral("frmMoveFont"));
    setWindowTitle(QStringLiteral("字幕任务"));
    // Steps of 10 ms must keep their pace for the motion to look smooth.
    tmrScroll->setTimerType(Qt::PreciseTimer);
    // 10215 x 10455 twips, whatever the caption or its font.
    setFixedSize(681, 697);
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0x00, 0x80, 0xCC)); // &H00CC8000
    setPalette(back);

    MSHFGfont->setObjectName(QStringLiteral("MSHFGfont"));
    MSHFGfont->setToolTip(QStringLiteral("双击该行可以编辑字幕"));
    MSHFGfont->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFGfont->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSHFGfont->setSelectionMode(QAbstractItemView::SingleSelection);
    MSHFGfont->verticalHeader()->hide();
    useGridFont(MSHFGfont);
    new WheelPager(MSHFGfont);
    txtFont->setObjectName(QStringLiteral("txtFont"));
    txtFont->setFont(QFont(QStringLiteral("宋体"), 12));
    txtFont->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtFont->installEventFilter(this);
    DTPStart->setObjectName(QStringLiteral("DTPStart"));
    DTPend->setObjectName(QStringLiteral("DTPend"));
    for (QTimeEdit *picker : {DTPStart, DTPend})
        picker->setDisplayFormat(QStringLiteral("HH:mm"));
    cboScrollSwicth->addItems({On, QStringLiteral("关")});
    cboScrollSwicth->setEditText(On);
    cmdChange->setEnabled(false);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setStyleSheet(QStringLiteral("color: blue;"));
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setStyleSheet(QStringLiteral("color: red;"));
    Label8->hide();

    for (int i = 0; i < 3; ++i)
        OptScrollMode[size_t(i)]->setObjectName(QStringLiteral("OptScrollMode%1").arg(i));
    OptScrollMode[0]->setToolTip(QStringLiteral("按照设定的开始时间和结束时间进行播放"));
    OptScrollMode[1]->setToolTip(QStringLiteral("从列表的第一行播放至最后一行再回到第一行重新播放"));
    OptScrollMode[2]->setToolTip(QStringLiteral("从列表的第一行播放到最后一行再停止"));
    OptScrollMode[2]->hide(); // once mode comes only from the stored mode
    OptScrollMode[0]->setChecked(true);
    chkNoLogoTime->setObjectName(QStringLiteral("chkNoLogoTime"));
    chkNoLogoTime->setToolTip(QStringLiteral("勾选表示字幕播放不显示台标和时间，不勾选则表示主控面板设置有效"));
    chkSetBackcolor->setObjectName(QStringLiteral("chkSetBackcolor"));
    chkSetBackcolor->setToolTip(QStringLiteral("添加字幕背景底色"));
    cmdzmBackColor->setFixedWidth(40);
    cmdScrollSave->setEnabled(false);
    m_demoArea = new QWidget(this);
    m_demoArea->setObjectName(QStringLiteral("demoArea"));
    m_demoArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_demoArea->setFixedHeight(120);
    lblDemo->setParent(m_demoArea);
    lblDemo->setObjectName(QStringLiteral("lblDemo"));
    lblDemo->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblDemo->installEventFilter(this);
    applyBand();

    auto *minimise = button(QStringLiteral("imgZMminfrm"), QStringLiteral("—"), this);
    auto *hideButton = button(QStringLiteral("imgZMhideFrm"), QStringLiteral("×"), this);
    connect(minimise, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(hideButton, &QPushButton::clicked, this, &QWidget::hide);

    auto *layout = new QGridLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("字幕任务"), this));
    top->addStretch();
    top->addWidget(minimise);
    top->addWidget(hideButton);
    layout->addLayout(top, 0, 0, 1, 6);
    layout->addWidget(m_demoArea, 1, 0, 1, 6);
    layout->addWidget(MSHFGfont, 2, 0, 1, 6);
    layout->addWidget(txtFont, 3, 0, 1, 6);
    layout->addWidget(new QLabel(QStringLiteral("开始时间"), this), 4, 0);
    layout->addWidget(DTPStart, 4, 1);
    layout->addWidget(new QLabel(QStringLiteral("结束时间"), this), 4, 2);
    layout->addWidget(DTPend, 4, 3);
    layout->addWidget(new QLabel(QStringLiteral("定时"), this), 4, 4);
    layout->addWidget(cboScrollSwicth, 4, 5);
    auto *commands = new QHBoxLayout;
    for (QPushButton *b : {cmdScrollAdd, cmdChange, cmdReturn, cmdScrollDel})
        commands->addWidget(b);
    layout->addLayout(commands, 5, 0, 1, 6);
    layout->addWidget(Label10, 6, 0, 1, 6);
    layout->addWidget(Label8, 7, 0, 1, 6);
    layout->addWidget(new QLabel(QStringLiteral("左移速度"), this), 8, 0);
    layout->addWidget(cboCrollLeftMove, 8, 1);
    layout->addWidget(new QLabel(QStringLiteral("跳跃速度"), this), 8, 2);
    layout->addWidget(cboTurner, 8, 3);
    layout->addWidget(new QLabel(QStringLiteral("水平坐标"), this), 8, 4);
    layout->addWidget(cboTop, 8, 5);
    auto *switchLabel = new QLabel(QStringLiteral("切换时间"), this);
    switchLabel->setToolTip(QStringLiteral("0表示无切换时间"));
    layout->addWidget(switchLabel, 9, 0);
    layout->addWidget(cboSC_ChangeTime, 9, 1);
    layout->addWidget(new QLabel(QStringLiteral("分（循环有效）"), this), 9, 2);
    layout->addWidget(chkNoLogoTime, 9, 3);
    layout->addWidget(chkSetBackcolor, 9, 4);
    layout->addWidget(cmdzmBackColor, 9, 5);
    layout->addWidget(OptScrollMode[0], 10, 0, 1, 4);
    layout->addWidget(OptScrollMode[1], 10, 4);
    layout->addWidget(OptScrollMode[2], 10, 5);
    layout->addWidget(cmdCabelColor, 11, 3);
    layout->addWidget(cmdScrollSave, 11, 4, 1, 2);

    connect(tmrScroll, &QTimer::timeout, this, &frmMoveFont::tmrScroll_Timer);
    connect(tmrPreview, &QTimer::timeout, this, &frmMoveFont::tmrPreview_Timer);
    connect(tmrScrollCheck, &QTimer::timeout, this, &frmMoveFont::tmrScrollCheck_Timer);
    connect(tmrOrder, &QTimer::timeout, this, &frmMoveFont::tmrOrder_Timer);
    connect(txtFont, &QPlainTextEdit::textChanged, this, &frmMoveFont::txtFont_Change);
    connect(cmdScrollAdd, &QPushButton::clicked, this, &frmMoveFont::cmdScrollAdd_Click);
    connect(cmdChange, &QPushButton::clicked, this, &frmMoveFont::cmdChange_Click);
    connect(cmdReturn, &QPushButton::clicked, this, &frmMoveFont::cmdReturn_Click);
    connect(cmdScrollDel, &QPushButton::clicked, this, &frmMoveFont::cmdScrollDel_Click);
    connect(cmdScrollSave, &QPushButton::clicked, this, &frmMoveFont::cmdScrollSave_Click);
    connect(MSHFGfont, &QTableWidget::cellClicked, this, &frmMoveFont::MSHFGfont_Click);
    connect(MSHFGfont, &QTableWidget::cellDoubleClicked, this, &frmMoveFont::MSHFGfont_DblClick);
    connect(MSHFGfont->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column == StartColumn)
            TimeQueryZM();
    });
    connect(cboTurner, &QComboBox::activated, this, &frmMoveFont::cboTurner_Click);
    connect(cboCrollLeftMove, &QComboBox::activated, this, &frmMoveFont::cboCrollLeftMove_Click);
    connect(cboSC_ChangeTime, &QComboBox::activated, this, &frmMoveFont::cboSC_ChangeTime_Click);
    for (QRadioButton *option : OptScrollMode)
        connect(option, &QRadioButton::clicked, this, &frmMoveFont::OptScrollMode_MouseUp);
    connect(chkSetBackcolor, &QCheckBox::clicked, this, &frmMoveFont::chkSetBackcolor_Click);
    connect(cmdzmBackColor, &QPushButton::clicked, this, &frmMoveFont::cmdzmBackColor_Click);
    connect(cmdCabelColor, &QPushButton::clicked, this, &frmMoveFont::cmdCabelColor_Click);
}

void frmMoveFont::Form_Load()
{
    formLoading = true;
    centreOnScreen(this);
    m_timed.clearPending();
    m_sequence.switchMinutes = 0;
    cboSC_ChangeTime->clear();
    for (int minutes = 0; minutes <= 60; ++minutes)
        cboSC_ChangeTime->addItem(QString::number(minutes));
    for (int top = 0; top <= 4090; top += 10)
        cboTop->addItem(QString::number(top));
    for (int step = 1; step <= 30; ++step)
        cboCrollLeftMove->addItem(QString::number(step));
    for (int ms = 10; ms <= 500; ms += 10)
        cboTurner->addItem(QString::number(ms));
    cboTop->setEditText(QStringLiteral("50"));
    cboCrollLeftMove->setCurrentText(QStringLiteral("20"));
    cboTurner->setCurrentText(QStringLiteral("300"));
    // Connected after the fill; the load marks nothing as changed.
    connect(cboTop, &QComboBox::editTextChanged, this, &frmMoveFont::cboTop_Change);
    FontShowTitle();
    getSCROLLini();
    playScroll();
    is_timeUp();
    tmrPreview->start();
    formLoading = false;
}

// The list and the style.

std::optional<int> frmMoveFont::storedScrollOpen() const
{
    Class1 ini;
    ini.SpecifyIni(controlFile());
    bool ok = false;
    const int value = ini.ReadString(QStringLiteral("复选控制"), QStringLiteral("滚动文字")).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

void frmMoveFont::getSCROLLini()
{
    if (const std::optional<int> stored = storedScrollOpen(); stored && setScrollOpenBox)
        setScrollOpenBox(*stored);
    const CaptionListRead list = CaptionListFile::read(scrollFile());
    m_listReadable = list.readable;
    if (!list.readable)
        logLine(QStringLiteral("字幕列表【SCROLL】.ini无法读取，文件保持原样"));
    m_loaded = list.items;
    MSHFGfont->setRowCount(0);
    MSHFGfont->setRowCount(int(qMax<qsizetype>(1, m_loaded.size())));
    for (int row = 0; row < int(m_loaded.size()); ++row)
        setRow(row, m_loaded[row]);
    if (m_loaded.isEmpty())
        setRow(0, {});
    buildTimedItems();
    applyStyle();
    fontcolor();
}

void frmMoveFont::buildTimedItems()
{
    captionTimedItems.clear();
    if (!scrollOpenOn || !scrollOpenOn())
        return;
    for (qsizetype i = 0; i < m_loaded.size(); ++i) {
        const CaptionItem &item = m_loaded[i];
        if (item.swicth == On)
            captionTimedItems.append({int(i + 1), item.content, item.startTime, item.endTime, item.swicth});
    }
}

void frmMoveFont::applyStyle()
{
    Class1 ini;
    ini.SpecifyIni(controlFile());
    const CaptionStyle style = CaptionStyle::read(ini);
    const auto number = [](const QString &text) { return QString::number(leadingInt(text.trimmed())); };
    if (const int index = cboTurner->findText(number(style.jump)); index >= 0)
        cboTurner->setCurrentIndex(index);
    const int manner = leadingInt(style.manner.trimmed());
    if (manner >= 0 && manner <= 2)
        OptScrollMode[size_t(manner)]->setChecked(true);
    chkNoLogoTime->setChecked(leadingInt(style.noLogoTime.trimmed()) != 0);
    chkSetBackcolor->setChecked(leadingInt(style.showBackColour.trimmed()) != 0);
    if (const std::optional<qint32> colour = StoredColour::parse(style.backColour))
        m_bandColour = *colour;
    applyBand();
    cboSC_ChangeTime->setEditText(number(style.changeTime));
    {
        const QSignalBlocker quiet(cboTop);
        cboTop->setEditText(number(style.y));
    }
    applyTop(cboTop->currentText(), false);
    if (const int index = cboCrollLeftMove->findText(number(style.move)); index >= 0)
        cboCrollLeftMove->setCurrentIndex(index);

    const StoredFont font = StoredFont::read(ini, CaptionStyle::Section, StoredFont::NameRequired);
    if (overlay) {
        QLabel *caption = overlay->lblScrollText();
        applyLabelFont(caption, font.over(labelFontChoice(caption)));
        if (font.complete())
            applyLabelFont(lblDemo, labelFontChoice(caption));
    }
}

void frmMoveFont::applyBand()
{
    const quint32 rgb = StoredColour::rgb(m_bandColour).value_or(0);
    cmdzmBackColor->setStyleSheet(QStringLiteral("background-color: %1;").arg(rgbColour(rgb).name()));
    if (overlay)
        overlay->setCaptionBand(chkSetBackcolor->isChecked(), rgbColour(rgb));
}

void frmMoveFont::cmdScrollSave_Click()
{
    cmdReturn_Click();
    cmdScrollSave->setEnabled(false);
    Class1 ini;
    ini.SpecifyIni(controlFile());
    CaptionStyle style;
    style.backColour = QString::number(m_bandColour);
    style.noLogoTime = chkNoLogoTime->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    style.showBackColour = chkSetBackcolor->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    style.move = cboCrollLeftMove->currentText();
    style.jump = cboTurner->currentText();
    style.y = cboTop->currentText();
    style.manner = QLatin1Char(' ') + QString::number(int(mode()));
    style.changeTime = cboSC_ChangeTime->currentText();
    if (!style.write(ini))
        logLine(QStringLiteral("字幕设置未能写入【CONTROL】.ini"));
    if (overlay)
        overlay->lblScrollText()->move(overlay->lblScrollText()->x(), checkCaptionTop(cboTop->currentText()).top);
    if (mode() == CaptionMode::Timed)
        sortByStart();
    is_timeUp();
    QString error;
    if (!m_listReadable)
        logLine(QStringLiteral("字幕列表【SCROLL】.ini无法读取，未改写"));
    else if (!CaptionListFile::write(scrollFile(), gridItems(), &error))
        logLine(QStringLiteral("字幕列表【SCROLL】.ini未能保存：") + error);
    playScroll();
}

// The engine.

CaptionMode frmMoveFont::mode() const
{
    if (OptScrollMode[1]->isChecked())
        return CaptionMode::Loop;
    if (OptScrollMode[2]->isChecked())
        return CaptionMode::Once;
    return CaptionMode::Timed;
}

QStringList frmMoveFont::captionTexts() const
{
    QStringList texts;
    for (const CaptionItem &item : gridItems())
        texts.append(item.content);
    return texts;
}

void frmMoveFont::playScroll()
{
    tmrScroll->setInterval(qMax(1, int(std::lround(leadingNumber(cboTurner->currentText().trimmed())))));
    tmrScroll->start();
    const int stored = storedScrollOpen().value_or(0);
    if (setScrollOpenBox)
        setScrollOpenBox(stored);
    const bool on = scrollOpenOn && scrollOpenOn();
    if (!on)
        return;
    // Captions switched on after the load still get the day's timed list.
    buildTimedItems();
    if (mode() == CaptionMode::Timed) {
        tmrScrollCheck->start();
        if (overlay)
            overlay->lblScrollText()->hide();
        lblDemo->hide();
        return;
    }
    // Loop and once mode take over: a timed end pending no longer applies.
    m_timed.clearPending();
    if (overlay) {
        QLabel *caption = overlay->lblScrollText();
        caption->move(caption->x(), checkCaptionTop(cboTop->currentText()).top);
        caption->show();
    }
    tmrOrder->start();
    tmrPreview->start();
    lblDemo->show();
    startItem(m_sequence.start());
}

void frmMoveFont::startItem(int item)
{
    const QStringList texts = captionTexts();
    if (item >= 1 && item <= texts.size())
        ScrollToRight(itemTitle(item), texts[item - 1]);
}

void frmMoveFont::ScrollToRight(const QString &strSrlRow, const QString &strSrlText)
{
    m_itemTitle = strSrlRow;
    if (!overlay)
        return;
    QLabel *caption = overlay->lblScrollText();
    caption->clear();
    caption->move(overlay->width(), caption->y());
    caption->setText(strSrlText);
    caption->adjustSize();
}

void frmMoveFont::placeDemo(int x, int y)
{
    lblDemo->move(m_demoArea->mapFrom(this, QPoint(x, y)));
}

void frmMoveFont::rePlay()
{
    startItem(m_sequence.rePlay(int(captionTexts().size())));
}

void frmMoveFont::is_timeUp()
{
    cboSC_ChangeTime->setEnabled(mode() != CaptionMode::Timed);
}

void frmMoveFont::TimeQueryZM()
{
    if (dialogs().askYesNo(QStringLiteral("是否按开始时间排序"), QStringLiteral("排序提示")) == DialogService::Yes)
        sortByStart();
}

void frmMoveFont::cmdSRstop_Click()
{
    tmrScrollCheck->stop();
    tmrScroll->stop();
    tmrOrder->stop();
    if (!overlay)
        return;
    overlay->lblScrollText()->hide();
    overlay->lblScrollText()->clear();
}

void frmMoveFont::tmrScroll_Timer()
{
    if (!overlay)
        return;
    QLabel *caption = overlay->lblScrollText();
    caption->move(caption->x() - leadingInt(cboCrollLeftMove->currentText()), caption->y());
}

void frmMoveFont::tmrPreview_Timer()
{
    placeDemo(m_demoArea->mapTo(this, lblDemo->pos()).x(), qMax(200 / 15, 2280 / 15 - lblDemo->height()));
    if (!overlay)
        return;
    const QLabel *caption = overlay->lblScrollText();
    QLabel *band = overlay->lbl_zm_BackColor();
    // The label's own visibility, whether the overlay is up or not.
    const bool captionShows = !caption->isHidden();
    band->setVisible(captionShows);
    if (chkNoLogoTime->isChecked()) {
        overlay->imgLogo()->setVisible(!captionShows);
        overlay->lblTime()->setVisible(!captionShows);
    } else {
        overlay->imgLogo()->setVisible(logoOn && logoOn());
        overlay->lblTime()->setVisible(clockOn && clockOn());
    }
    const QRect bandRect(0, caption->y(), overlay->width(), caption->height());
    if (band->geometry() != bandRect)
        band->setGeometry(bandRect);

    if (lblDemo->text() != caption->text())
        lblDemo->setText(caption->text());
    lblDemo->adjustSize();
    placeDemo(caption->x() / 15, m_demoArea->mapTo(this, lblDemo->pos()).y());
    lblDemo->setVisible(true);
    if (const FontChoice font = labelFontChoice(caption); font != labelFontChoice(lblDemo))
        applyLabelFont(lblDemo, font);

    if (caption->x() < -caption->width()) {
        const int switchTime = leadingInt(cboSC_ChangeTime->currentText().trimmed());
        if (CaptionSequence::passEndAdvances(mode(), switchTime))
            rePlay();
        else
            ScrollToRight(m_itemTitle, caption->text());
    }
}

void frmMoveFont::tmrScrollCheck_Timer()
{
    const QList<TimedCaptionCheck::Event> events = m_timed.check(
        appClock().now(), captionTimedItems, mode() == CaptionMode::Timed, scrollOpenOn && scrollOpenOn());
    for (const TimedCaptionCheck::Event &event : events) {
        if (event.kind == TimedCaptionCheck::Event::Start)
            startTimedCaption(event.record);
        else
            endTimedCaption();
    }
}

void frmMoveFont::startTimedCaption(const captionTimedRecord &record)
{
    tmrScroll->setInterval(qMax(1, leadingInt(cboTurner->currentText().trimmed())));
    tmrScroll->start();
    if (!overlay)
        return;
    QLabel *caption = overlay->lblScrollText();
    caption->move(caption->x(), checkCaptionTop(cboTop->currentText()).top);
    caption->show();
    lblDemo->setVisible(true);
    if (CaptionText::tooLong(record.text)) {
        caption->setText(QStringLiteral("字幕长度超出范围!"));
        caption->adjustSize();
        return;
    }
    ScrollToRight(itemTitle(record.number), record.text);
}

void frmMoveFont::endTimedCaption()
{
    if (!overlay)
        return;
    overlay->lblScrollText()->hide();
    overlay->lblScrollText()->clear();
}

void frmMoveFont::tmrOrder_Timer()
{
    const CaptionSequence::OrderStep step = m_sequence.orderTick(
        mode(), leadingInt(cboSC_ChangeTime->currentText().trimmed()), int(captionTexts().size()));
    if (step.stopTimer)
        tmrOrder->stop();
    if (step.show)
        startItem(step.show);
    if (step.hideCaption) {
        if (overlay)
            overlay->lblScrollText()->hide();
        if (hidePreviewCaption)
            hidePreviewCaption();
    }
}

// The editor.

void frmMoveFont::FontShowTitle()
{
    MSHFGfont->clear();
    MSHFGfont->setColumnCount(ColumnCount);
    MSHFGfont->setRowCount(1);
    MSHFGfont->setHorizontalHeaderLabels({QStringLiteral("序号"),
                                          QString(33, QLatin1Char(' ')) + QStringLiteral("字幕任务"),
                                          QStringLiteral("开始时间"), QStringLiteral("结束时间"),
                                          QStringLiteral("定时"), QString()});
    const std::array<int, ColumnCount> widths{450, 7300, 840, 840, 450, 0};
    for (int column = 0; column < ColumnCount; ++column)
        MSHFGfont->setColumnWidth(column, widths[size_t(column)] / 15);
    MSHFGfont->setColumnHidden(HiddenColumn, true);
    setRow(0, {});
    const QTime now = appClock().now().time();
    DTPStart->setTime(now);
    DTPend->setTime(now.addSecs(600));
}

void frmMoveFont::setRow(int row, const CaptionItem &item)
{
    const QStringList cells{QString::number(row + 1), item.content, item.startTime, item.endTime, item.swicth};
    for (int column = 0; column < cells.size(); ++column) {
        QTableWidgetItem *cell = MSHFGfont->item(row, column);
        if (!cell) {
            cell = new QTableWidgetItem;
            MSHFGfont->setItem(row, column, cell);
        }
        cell->setText(cells[column]);
        cell->setTextAlignment(column == NumberColumn ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                                      : Qt::Alignment(Qt::AlignCenter));
    }
    MSHFGfont->item(row, TextColumn)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

CaptionItem frmMoveFont::rowItem(int row) const
{
    const auto text = [&](int column) {
        const QTableWidgetItem *cell = MSHFGfont->item(row, column);
        return cell ? cell->text() : QString();
    };
    return {text(TextColumn), text(StartColumn), text(EndColumn), text(SwitchColumn)};
}

QList<CaptionItem> frmMoveFont::gridItems() const
{
    QList<CaptionItem> items;
    for (int row = 0; row < MSHFGfont->rowCount(); ++row)
        items.append(rowItem(row));
    return items;
}

void frmMoveFont::sortByStart()
{
    // A start that is no time sorts after every time; equal starts keep
    // their order, so the sort never takes two rows for the same.
    QList<CaptionItem> items = gridItems();
    const auto key = [](const CaptionItem &item) {
        const QTime start = QTime::fromString(item.startTime, TimeFormat);
        return start.isValid() ? start.msecsSinceStartOfDay() : 24 * 3600 * 1000;
    };
    std::stable_sort(items.begin(), items.end(),
                     [&](const CaptionItem &a, const CaptionItem &b) { return key(a) < key(b); });
    for (int row = 0; row < int(items.size()); ++row)
        setRow(row, items[row]);
    fontcolor();
}

void frmMoveFont::fontcolor()
{
    const bool coloured = listColorOn && listColorOn();
    MSHFGfont->setUpdatesEnabled(false);
    if (!coloured) {
        gridColorReset(MSHFGfont->model());
    } else {
        struct Colours {
            QColor back;
            QColor text;
        };
        const std::array<Colours, 4> columns{{{QColor(255, 224, 192), Qt::black},
                                              {QColor(255, 192, 192), QColor(0, 0, 255)},
                                              {QColor(255, 192, 128), QColor(255, 0, 0)},
                                              {QColor(255, 255, 192), Qt::black}}};
        for (int row = 0; row < MSHFGfont->rowCount(); ++row)
            for (int column = TextColumn; column <= SwitchColumn; ++column)
                if (QTableWidgetItem *cell = MSHFGfont->item(row, column)) {
                    cell->setBackground(columns[size_t(column - 1)].back);
                    cell->setForeground(columns[size_t(column - 1)].text);
                }
    }
    MSHFGfont->setUpdatesEnabled(true);
}

void frmMoveFont::is_comboclick()
{
    if (!formLoading)
        cmdScrollSave->setEnabled(true);
}

void frmMoveFont::txtFont_Change()
{
    const QString text = txtFont->toPlainText();
    const QString line = CaptionText::oneLine(text);
    if (line != text) {
        // A pasted line break or tab is dropped where it stood.
        txtFont->setPlainText(line);
        txtFont->moveCursor(QTextCursor::End);
        return;
    }
    Label8->setVisible(CaptionText::tooLong(text));
}

bool frmMoveFont::checkFontSame(const QString &text)
{
    for (const CaptionItem &item : gridItems())
        if (item.content == text)
            return dialogs().askYesNo(QStringLiteral("该字幕已存在,是否真的添加相同的字幕！"),
                                      QStringLiteral("提示")) == DialogService::Yes;
    return true;
}

void frmMoveFont::cmdScrollAdd_Click()
{
    const QString text = txtFont->toPlainText();
    if (!checkFontSame(text))
        return;
    if (text.isEmpty()) {
        dialogs().showMessage(QStringLiteral("字幕内容不能为空"), QString());
        return;
    }
    int row = MSHFGfont->rowCount();
    if (row == 0 || (row == 1 && rowItem(0).content.isEmpty()))
        row = 0;
    MSHFGfont->setRowCount(row + 1);
    setRow(row, {text, DTPStart->time().toString(TimeFormat), DTPend->time().toString(TimeFormat),
                 cboScrollSwicth->currentText()});
    cmdScrollSave_Click();
    FontShowTitle();
    getSCROLLini();
    txtFont->clear();
    Label10->setText(QStringLiteral("已新建字幕，并且已自动按时间排序在列表中"));
}

void frmMoveFont::MSHFGfont_Click()
{
    const int row = MSHFGfont->currentRow();
    if (row < 0)
        return;
    Label10->setText(QStringLiteral("单击查看该行字幕内容，双击编辑该行字幕内容"));
    QTableWidgetItem *cell = MSHFGfont->item(row, TextColumn);
    if (cell && cell->text().isEmpty())
        cell->setText(QStringLiteral("本行为空"));
    txtFont->setPlainText(cell ? cell->text() : QString());
}

void frmMoveFont::MSHFGfont_DblClick()
{
    const int row = MSHFGfont->currentRow();
    if (row < 0)
        return;
    m_editRow = row;
    cmdScrollAdd->setEnabled(false);
    MSHFGfont->setEnabled(false);
    cmdChange->setEnabled(true);
    Label10->setText(QStringLiteral("编辑字幕状态，列表禁止操作"));
    QTableWidgetItem *cell = MSHFGfont->item(row, TextColumn);
    if (cell && cell->text().isEmpty())
        cell->setText(QStringLiteral("本行为空"));
    const CaptionItem item = rowItem(row);
    txtFont->setPlainText(item.content);
    if (const QTime start = QTime::fromString(item.startTime, TimeFormat); start.isValid())
        DTPStart->setTime(start);
    if (const QTime end = QTime::fromString(item.endTime, TimeFormat); end.isValid())
        DTPend->setTime(end);
    cboScrollSwicth->setEditText(item.swicth.isEmpty() ? On : item.swicth);
}

void frmMoveFont::cmdChange_Click()
{
    const QString text = txtFont->toPlainText();
    if (CaptionText::tooLong(text)) {
        dialogs().showMessage(QStringLiteral("字幕长度超出范围，请重新编辑内容！"), QString());
        return;
    }
    if (text.isEmpty() || m_editRow < 0 || m_editRow >= MSHFGfont->rowCount())
        return;
    const int row = m_editRow;
    enterBrowseState();
    setRow(row, {text, DTPStart->time().toString(TimeFormat), DTPend->time().toString(TimeFormat),
                 cboScrollSwicth->currentText()});
    cmdScrollSave_Click();
    FontShowTitle();
    getSCROLLini();
    txtFont->clear();
    cboScrollSwicth->setEditText(On);
    Label10->setText(QStringLiteral("已编辑第") + QString::number(row + 1) +
                     QStringLiteral("条字幕，并且已自动按时间排序在列表中"));
}

void frmMoveFont::enterBrowseState()
{
    m_editRow = -1;
    cmdScrollAdd->setEnabled(true);
    MSHFGfont->setEnabled(true);
    cmdChange->setEnabled(false);
}

void frmMoveFont::cmdReturn_Click()
{
    enterBrowseState();
    txtFont->clear();
    Label10->clear();
}

void frmMoveFont::cmdScrollDel_Click()
{
    const int row = MSHFGfont->currentRow();
    if (MSHFGfont->rowCount() < 2 || row < 0)
        return;
    // The row shown is the one removed, whatever order the file has.
    QList<CaptionItem> items = gridItems();
    items.removeAt(row);
    QString error;
    if (!m_listReadable || !CaptionListFile::write(scrollFile(), items, &error)) {
        logLine(QStringLiteral("字幕列表【SCROLL】.ini未能保存：") + error);
        return;
    }
    FontShowTitle();
    getSCROLLini();
    cmdScrollSave_Click();
}

void frmMoveFont::cboTop_Change(const QString &text)
{
    applyTop(text, true);
}

void frmMoveFont::applyTop(const QString &text, bool markChanged)
{
    CaptionTop checked = checkCaptionTop(text);
    if (checked.outOfRange && formLoading) {
        // Stored out of range: no box may wait under the start-up splash.
        checked.top = std::clamp(leadingInt(text.trimmed()), 0, 4096);
        logLine(QStringLiteral("字幕水平坐标") + text.trimmed() + QStringLiteral("超出0至4096，改用") +
                QString::number(checked.top));
        const QSignalBlocker quiet(cboTop);
        cboTop->setEditText(QString::number(checked.top));
    } else if (checked.outOfRange) {
        // Setting "50" is itself a change, which applies 50.
        cboTop->setEditText(QStringLiteral("50"));
        dialogs().showMessage(QStringLiteral("数值超出"), QString());
        return;
    } else if (markChanged) {
        is_comboclick();
    }
    Q_EMIT captionTopChanged(checked.top);
}

void frmMoveFont::cboTurner_Click()
{
    is_comboclick();
    tmrScroll->setInterval(qMax(1, leadingInt(cboTurner->currentText())));
}

void frmMoveFont::cboCrollLeftMove_Click()
{
    is_comboclick();
}

void frmMoveFont::cboSC_ChangeTime_Click()
{
    is_comboclick();
    if (leadingInt(cboSC_ChangeTime->currentText()) == 0 && mode() == CaptionMode::Timed) {
        cboSC_ChangeTime->setEditText(QStringLiteral("5"));
        dialogs().showMessage(QStringLiteral("仅循环播放才有效"), QString());
    }
}

void frmMoveFont::OptScrollMode_MouseUp()
{
    if (mode() == CaptionMode::Timed)
        TimeQueryZM();
    is_timeUp();
    is_comboclick();
}

void frmMoveFont::chkSetBackcolor_Click()
{
    cmdScrollSave->setEnabled(true);
    applyBand();
}

void frmMoveFont::cmdzmBackColor_Click()
{
    quint32 rgb = StoredColour::rgb(m_bandColour).value_or(0);
    if (!dialogs().chooseColour(rgb))
        return;
    m_bandColour = StoredColour::fromRgb(rgb);
    applyBand();
    cmdScrollSave->setEnabled(true);
}

void frmMoveFont::cmdCabelColor_Click()
{
    FontChoice choice = labelFontChoice(lblDemo);
    if (!dialogs().chooseFont(choice))
        return;
    Class1 ini;
    ini.SpecifyIni(controlFile());
    if (!StoredFont::write(ini, CaptionStyle::Section, choice))
        logLine(QStringLiteral("字幕字体未能写入【CONTROL】.ini"));
    applyLabelFont(lblDemo, choice);
    if (overlay)
        applyLabelFont(overlay->lblScrollText(), choice);
    cmdScrollSave->setEnabled(true);
}

void frmMoveFont::lblDemo_Click()
{
    if (overlay)
        applyLabelFont(lblDemo, labelFontChoice(overlay->lblScrollText()));
}

// The window.

void frmMoveFont::closeEvent(QCloseEvent *event)
{
    if (cmdScrollSave->isEnabled()) {
        if (dialogs().askYesNo(QStringLiteral("设置有改动过，是否保存应用"), QStringLiteral("保存提示")) ==
            DialogService::Yes)
            cmdScrollSave_Click();
        else
            cmdScrollSave->setEnabled(false);
    }
    LongLivedWindow::closeEvent(event);
    cmdReturn_Click();
}

bool frmMoveFont::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtFont && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            dialogs().showMessage(QStringLiteral("不允许输入回车键"), QString());
            return true;
        }
    }
    if (watched == lblDemo && event->type() == QEvent::MouseButtonRelease)
        lblDemo_Click();
    return LongLivedWindow::eventFilter(watched, event);
}

void frmMoveFont::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        dragOn = true;
        dragStartX = qRound(event->position().x());
        dragStartY = qRound(event->position().y());
    }
    LongLivedWindow::mousePressEvent(event);
}

void frmMoveFont::mouseMoveEvent(QMouseEvent *event)
{
    if (dragOn)
        move(x() - dragStartX + qRound(event->position().x()), y() - dragStartY + qRound(event->position().y()));
    LongLivedWindow::mouseMoveEvent(event);
}

void frmMoveFont::mouseReleaseEvent(QMouseEvent *event)
{
    dragOn = false;
    LongLivedWindow::mouseReleaseEvent(event);
}

void frmMoveFont::logLine(const QString &text)
{
    if (log)
        log(text);
}
