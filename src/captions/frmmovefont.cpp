/*
 * The window edits the caption list and style and is at the same time the set of controls the
 * runner reads. Form_Load fills the boxes, reads the list and starts the runner, with formLoading
 * holding back change marks and the message about a bad top. New and changed captions go into the
 * grid and are saved, then the grid is cleared and read again. Style changes act where the runner
 * asks for them; the enabled state of cmdScrollSave records that they are not yet saved. m_editRow
 * holds the row being edited and goes back to -1 afterwards.
 */
#include "captions/frmmovefont.h"

#include "captions/captionconsole.h"
#include "captions/captiongrid.h"
#include "captions/captionoverlay.h"
#include "captions/captionrunner.h"
#include "captions/captiontext.h"
#include "captions/captiontop.h"
#include "common/framelessdrag.h"
#include "common/gridhelpers.h"
#include "common/labelfont.h"
#include "common/storedcolour.h"
#include "common/twips.h"
#include "common/wheelpager.h"
#include "common/windowplacement.h"
#include "platform/clock.h"
#include "platform/dialogservice.h"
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

#include <algorithm>

namespace {
const QString On = QStringLiteral("开");
// Rows hold seconds too, although the pickers show only HH:mm.
const QString TimeFormat = QStringLiteral("HH:mm:ss");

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

frmMoveFont::frmMoveFont(CaptionRunner &runner, CaptionOverlay &overlay, CaptionConsole &console, QWidget *parent)
    : LongLivedWindow(parent, Qt::Window | Qt::FramelessWindowHint),
      m_runner(runner),
      m_overlay(overlay),
      m_console(console),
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
      m_bandColour(StoredColour::MenuText)
{
    setObjectName(QStringLiteral("frmMoveFont"));
    setWindowTitle(QStringLiteral("字幕任务"));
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
    // Lets eventFilter take the return key before the text box sees it.
    txtFont->installEventFilter(this);
    DTPStart->setObjectName(QStringLiteral("DTPStart"));
    DTPend->setObjectName(QStringLiteral("DTPend"));
    for (QTimeEdit *picker : {DTPStart, DTPend})
        picker->setDisplayFormat(QStringLiteral("HH:mm"));
    // The box can be typed in, so other texts may reach a row; the runner's timed list takes only
    // the exact 开.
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
    // Enabled means unsaved changes: is_comboclick turns it on and closeEvent asks by it.
    cmdScrollSave->setEnabled(false);
    m_demoArea = new QWidget(this);
    m_demoArea->setObjectName(QStringLiteral("demoArea"));
    // The area has no layout because placeDemo moves the label by hand, and it takes whatever
    // width the grid gives it.
    m_demoArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_demoArea->setFixedHeight(120);
    lblDemo->setParent(m_demoArea);
    lblDemo->setObjectName(QStringLiteral("lblDemo"));
    lblDemo->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblDemo->installEventFilter(this);
    applyBand();
    new FramelessDrag(this);
    layOut();
    connectHandlers();
    // Comes last, since the runner may then call the control methods, which read the widgets made
    // above.
    m_runner.readControlsFrom(*this);
}

void frmMoveFont::layOut()
{
    auto *minimise = button(QStringLiteral("imgZMminfrm"), QStringLiteral("—"), this);
    auto *hideButton = button(QStringLiteral("imgZMhideFrm"), QStringLiteral("×"), this);
    connect(minimise, &QPushButton::clicked, this, &QWidget::showMinimized);
    // Hides without a close event, so closeEvent and its question are not reached from here.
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
}

void frmMoveFont::connectHandlers()
{
    // Also fires when the program sets the text, so the length hint follows a row loaded from the
    // grid.
    connect(txtFont, &QPlainTextEdit::textChanged, this, &frmMoveFont::txtFont_Change);
    connect(cmdScrollAdd, &QPushButton::clicked, this, &frmMoveFont::cmdScrollAdd_Click);
    connect(cmdChange, &QPushButton::clicked, this, &frmMoveFont::cmdChange_Click);
    connect(cmdReturn, &QPushButton::clicked, this, &frmMoveFont::cmdReturn_Click);
    connect(cmdScrollDel, &QPushButton::clicked, this, &frmMoveFont::cmdScrollDel_Click);
    connect(cmdScrollSave, &QPushButton::clicked, this, &frmMoveFont::cmdScrollSave_Click);
    connect(MSHFGfont, &QTableWidget::cellClicked, this, &frmMoveFont::MSHFGfont_Click);
    connect(MSHFGfont, &QTableWidget::cellDoubleClicked, this, &frmMoveFont::MSHFGfont_DblClick);
    connect(MSHFGfont->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column == CaptionGrid::StartColumn)
            TimeQueryZM();
    });
    // activated comes only from a choice by the user; setting these boxes in code marks nothing as
    // changed.
    connect(cboTurner, &QComboBox::activated, this, &frmMoveFont::cboTurner_Click);
    connect(cboCrollLeftMove, &QComboBox::activated, this, &frmMoveFont::cboCrollLeftMove_Click);
    connect(cboSC_ChangeTime, &QComboBox::activated, this, &frmMoveFont::cboSC_ChangeTime_Click);
    // clicked, not toggled: setChecked from code must not bring up the sorting question.
    for (QRadioButton *option : OptScrollMode)
        connect(option, &QRadioButton::clicked, this, &frmMoveFont::OptScrollMode_MouseUp);
    connect(chkSetBackcolor, &QCheckBox::clicked, this, &frmMoveFont::chkSetBackcolor_Click);
    connect(cmdzmBackColor, &QPushButton::clicked, this, &frmMoveFont::cmdzmBackColor_Click);
    connect(cmdCabelColor, &QPushButton::clicked, this, &frmMoveFont::cmdCabelColor_Click);
}

// Meant for one run per window. A second run would append to cboTop, cboCrollLeftMove and
// cboTurner again and connect cboTop twice; only the minutes are cleared first.
void frmMoveFont::Form_Load()
{
    formLoading = true;
    centreOnScreen(this);
    m_runner.load();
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
    // This box cannot be edited, so the text selects an entry and the fill must come first; "20"
    // is the twentieth.
    cboCrollLeftMove->setCurrentText(QStringLiteral("20"));
    cboTurner->setCurrentText(QStringLiteral("300"));
    // Connected after the fill; the load marks nothing as changed.
    connect(cboTop, &QComboBox::editTextChanged, this, &frmMoveFont::cboTop_Change);
    FontShowTitle();
    getSCROLLini();
    // Needs the mode and the grid filled: in loop mode it starts the first text right away.
    m_runner.playScroll();
    is_timeUp();
    formLoading = false;
}

// What the runner reads.

CaptionMode frmMoveFont::mode() const
{
    // Timed is the answer whenever neither of the other two is checked.
    if (OptScrollMode[1]->isChecked())
        return CaptionMode::Loop;
    if (OptScrollMode[2]->isChecked())
        return CaptionMode::Once;
    return CaptionMode::Timed;
}

QStringList frmMoveFont::captionTexts() const
{
    // Takes each row, switched on or off and even blank, so place n in the result matches number n
    // in the grid. A freshly titled grid gives one empty text.
    QStringList texts;
    for (const CaptionItem &item : CaptionGrid::items(MSHFGfont))
        texts.append(item.content);
    return texts;
}

int frmMoveFont::moveStep() const
{
    return leadingInt(cboCrollLeftMove->currentText());
}

QString frmMoveFont::jumpText() const
{
    return cboTurner->currentText();
}

int frmMoveFont::captionTop() const
{
    return checkCaptionTop(cboTop->currentText()).top;
}

int frmMoveFont::switchTime() const
{
    return leadingInt(cboSC_ChangeTime->currentText().trimmed());
}

bool frmMoveFont::hidesLogoAndClock() const
{
    return chkNoLogoTime->isChecked();
}

void frmMoveFont::setPreviewVisible(bool visible)
{
    lblDemo->setVisible(visible);
}

// Called at each preview tick. The height comes first: the label's lower edge is put at 2280
// twips, which is 152 pixels at 15 twips each, so a label 24 high starts at 128, while a very tall
// one is held at 200 twips. Then the text is set and the label sized, and x follows the caption at
// a fifteenth: 300 becomes 20.
void frmMoveFont::copyCaptionToPreview(const QString &text, int left, const FontChoice &font)
{
    placeDemo(m_demoArea->mapTo(this, lblDemo->pos()).x(), qMax(twips(200), twips(2280) - lblDemo->height()));
    if (lblDemo->text() != text)
        lblDemo->setText(text);
    lblDemo->adjustSize();
    // The caption's left figure, taken in this window's units.
    placeDemo(twips(left), m_demoArea->mapTo(this, lblDemo->pos()).y());
    lblDemo->setVisible(true);
    // Text and font are set only when they differ, as this runs again with each tick.
    if (font != labelFontChoice(lblDemo))
        applyLabelFont(lblDemo, font);
}

// x and y are in window coordinates, while the label lives in m_demoArea, so they are mapped
// before the move.
void frmMoveFont::placeDemo(int x, int y)
{
    lblDemo->move(m_demoArea->mapFrom(this, QPoint(x, y)));
}

void frmMoveFont::is_timeUp()
{
    cboSC_ChangeTime->setEnabled(mode() != CaptionMode::Timed);
}

void frmMoveFont::TimeQueryZM()
{
    // Sorts the grid and nothing more: loop mode follows the new order at its next item because it
    // reads the grid, while the runner's timed list keeps the order last handed over.
    if (dialogs().askYesNo(QStringLiteral("是否按开始时间排序"), QStringLiteral("排序提示")) == DialogService::Yes)
        sortByStart();
}

// The editor.

void frmMoveFont::FontShowTitle()
{
    CaptionGrid::showTitle(MSHFGfont);
    const QTime now = appClock().now().time();
    DTPStart->setTime(now);
    // Ten minutes on, wrapping at midnight: 23:55 gives 00:05.
    DTPend->setTime(now.addSecs(600));
}

void frmMoveFont::sortByStart()
{
    CaptionGrid::sortByStart(MSHFGfont);
    // Cells that setRow had to make carry no colours yet.
    fontcolor();
}

void frmMoveFont::fontcolor()
{
    CaptionGrid::paint(MSHFGfont, m_console.listColourOn());
}

void frmMoveFont::is_comboclick()
{
    // Filling the boxes during the load is no change by the user.
    if (!formLoading)
        cmdScrollSave->setEnabled(true);
}

void frmMoveFont::txtFont_Change()
{
    // If something was dropped, setPlainText fires this handler again with the shortened text.
    // That inner call sets the hint, so the outer one returns. "ab", a tab and "c" become "abc",
    // which passes the second time unchanged.
    const QString text = txtFont->toPlainText();
    const QString line = CaptionText::oneLine(text);
    if (line != text) {
        // A pasted line break or tab is dropped where it stood.
        txtFont->setPlainText(line);
        // setPlainText leaves the cursor at the start, where further typing would land in front of
        // the text.
        txtFont->moveCursor(QTextCursor::End);
        return;
    }
    Label8->setVisible(CaptionText::tooLong(text));
}

bool frmMoveFont::checkFontSame(const QString &text)
{
    // Compares whole texts exactly. The first match asks, and that answer stands for further
    // copies too.
    for (const CaptionItem &item : CaptionGrid::items(MSHFGfont))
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
    // showTitle leaves one blank row in an empty list, and the first caption fills it rather than
    // follow it. With three captions the new one goes to row 3 and the count becomes 4.
    int row = MSHFGfont->rowCount();
    if (row == 0 || (row == 1 && CaptionGrid::row(MSHFGfont, 0).content.isEmpty()))
        row = 0;
    MSHFGfont->setRowCount(row + 1);
    CaptionGrid::setRow(MSHFGfont, row,
                        {text, DTPStart->time().toString(TimeFormat), DTPend->time().toString(TimeFormat),
                         cboScrollSwicth->currentText()});
    // Saving must come before FontShowTitle, which wipes the grid; getSCROLLini then brings the
    // list back.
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
    QTableWidgetItem *cell = MSHFGfont->item(row, CaptionGrid::TextColumn);
    if (cell && cell->text().isEmpty())
        cell->setText(QStringLiteral("本行为空"));
    // A missing cell empties the box, so no other row's text stays behind.
    txtFont->setPlainText(cell ? cell->text() : QString());
}

void frmMoveFont::MSHFGfont_DblClick()
{
    const int row = MSHFGfont->currentRow();
    if (row < 0)
        return;
    // Remembered here, as cmdChange_Click writes back to this row and not to the current one. The
    // grid is disabled meanwhile, so a click cannot load another text over the edit.
    m_editRow = row;
    cmdScrollAdd->setEnabled(false);
    MSHFGfont->setEnabled(false);
    cmdChange->setEnabled(true);
    Label10->setText(QStringLiteral("编辑字幕状态，列表禁止操作"));
    QTableWidgetItem *cell = MSHFGfont->item(row, CaptionGrid::TextColumn);
    if (cell && cell->text().isEmpty())
        cell->setText(QStringLiteral("本行为空"));
    const CaptionItem item = CaptionGrid::row(MSHFGfont, row);
    txtFont->setPlainText(item.content);
    // A stored time that does not parse, such as a blank one, leaves the picker at its present
    // time.
    if (const QTime start = QTime::fromString(item.startTime, TimeFormat); start.isValid())
        DTPStart->setTime(start);
    if (const QTime end = QTime::fromString(item.endTime, TimeFormat); end.isValid())
        DTPend->setTime(end);
    cboScrollSwicth->setEditText(item.swicth.isEmpty() ? On : item.swicth);
}

void frmMoveFont::cmdChange_Click()
{
    const QString text = txtFont->toPlainText();
    // Refused before the edit state ends, so the text can be shortened and saved again.
    if (CaptionText::tooLong(text)) {
        dialogs().showMessage(QStringLiteral("字幕长度超出范围，请重新编辑内容！"), QString());
        return;
    }
    // After an edit m_editRow is -1; both bounds are tested because setRow needs a row the grid
    // has.
    if (text.isEmpty() || m_editRow < 0 || m_editRow >= MSHFGfont->rowCount())
        return;
    // Copied because enterBrowseState resets m_editRow. The closing message names it plus one, row
    // 2 as 3, which is its number before the list is read again.
    const int row = m_editRow;
    enterBrowseState();
    CaptionGrid::setRow(MSHFGfont, row,
                        {text, DTPStart->time().toString(TimeFormat), DTPend->time().toString(TimeFormat),
                         cboScrollSwicth->currentText()});
    cmdScrollSave_Click();
    FontShowTitle();
    getSCROLLini();
    txtFont->clear();
    cboScrollSwicth->setEditText(On);
    Label10->setText(QStringLiteral("已编辑第") + QString::number(row + 1) +
                     QStringLiteral("条字幕，并且已自动按时间排序在列表中"));
}

// The counterpart of MSHFGfont_DblClick: adding and the grid come back and saving a row goes off,
// so only one of 新建 and 保存 works at a time.
void frmMoveFont::enterBrowseState()
{
    m_editRow = -1;
    cmdScrollAdd->setEnabled(true);
    MSHFGfont->setEnabled(true);
    cmdChange->setEnabled(false);
}

// Typed changes reach the grid only through cmdChange_Click, so leaving the edit just drops them.
void frmMoveFont::cmdReturn_Click()
{
    enterBrowseState();
    txtFont->clear();
    Label10->clear();
}

void frmMoveFont::cboTop_Change(const QString &text)
{
    applyTop(text, true);
}

// Goes the same way as typing, so an accepted value marks the settings as changed unless the load
// is running.
void frmMoveFont::placeCaptionAtTop()
{
    cboTop_Change(cboTop->currentText());
}

// Checks the typed top and moves the caption there. During the load a bad value is pulled to the
// nearest bound, 5000 to 4096 and -3 to 0, and logged. Later the box goes back to 50, whose own
// change signal runs this method again and moves the caption, so the outer call returns without a
// move.
void frmMoveFont::applyTop(const QString &text, bool markChanged)
{
    CaptionTop checked = checkCaptionTop(text);
    if (checked.outOfRange && formLoading) {
        // Stored out of range: no box may wait under the start-up splash.
        checked.top = std::clamp(leadingInt(text.trimmed()), 0, 4096);
        m_console.log(QStringLiteral("字幕水平坐标") + text.trimmed() + QStringLiteral("超出0至4096，改用") +
                      QString::number(checked.top));
        // Without the block, the corrected text would come back through cboTop_Change while this
        // call is still at work.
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
    m_overlay.moveCaption(QPoint(m_overlay.captionRect().x(), checked.top));
}

void frmMoveFont::cboTurner_Click()
{
    is_comboclick();
    // The runner reads step and switch time when it uses them, but a running timer's interval has
    // to be pushed.
    m_runner.setJump(leadingInt(cboTurner->currentText()));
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

// The window.

void frmMoveFont::closeEvent(QCloseEvent *event)
{
    // On no, the controls keep their values and the runner goes on using them; only the change
    // mark is cleared, so the next close does not ask.
    if (cmdScrollSave->isEnabled()) {
        if (dialogs().askYesNo(QStringLiteral("设置有改动过，是否保存应用"), QStringLiteral("保存提示")) ==
            DialogService::Yes)
            cmdScrollSave_Click();
        else
            cmdScrollSave->setEnabled(false);
    }
    LongLivedWindow::closeEvent(event);
    // Ends an edit under way, so the window comes back in browse state.
    cmdReturn_Click();
}

bool frmMoveFont::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtFont && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            dialogs().showMessage(QStringLiteral("不允许输入回车键"), QString());
            // true swallows the key, so no line break is typed; pasted ones are dropped by
            // txtFont_Change.
            return true;
        }
    }
    if (watched == lblDemo && event->type() == QEvent::MouseButtonRelease)
        lblDemo_Click();
    return LongLivedWindow::eventFilter(watched, event);
}
