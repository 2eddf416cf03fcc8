/*
 * Builds the station's console and its tray icon and turns clicks on either into signals for the
 * rest of the station. The constructor makes the widgets and the empty places; the load steps then
 * colour, size and position them. Minimising by the corner picture or by the window manager ends
 * in Form_Resize, which hides the console if there is a tray, and mnuPopShow_Click brings it back.
 * The close picture, the exit item and a window close meet in mnuPopExit_Click, which just emits a
 * signal. The mouse handlers set the shared busy state that the tray handler checks first.
 */
#include "frame/mainform1.h"

#include "common/framelessdrag.h"
#include "common/windowplacement.h"
#include "frame/optionpage.h"
#include "frame/borderline.h"
#include "frame/stationpictures.h"
#include "frame/traytip.h"
#include "platform/programfolder.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace {
// &HCC8000: the console's blue.
const QColor consoleBlue(0x00, 0x80, 0xcc);
// &HEBDCC2: the border lines.
const QColor borderColour(0xc2, 0xdc, 0xeb);
// 15360 x 10000 twips.
const QSize consoleSize(1024, 667);
// The play-list tabs on the left; the task tabs take the rest of the width.
constexpr int playListTabsWidth = 340;
// The right-hand column of the option page; the left one keeps room for the
// message panel, 4935 twips wide.
constexpr int optionSideWidth = 270;

// The column layout is what makes a place usable: placePanel and attachOptionPage add their panels
// through layout(), which would be null without it. The margins are zero so a panel fills its
// place to the edge.
QWidget *emptyPlace(const QString &name, QWidget *parent)
{
    auto *place = new QWidget(parent);
    place->setObjectName(name);
    auto *layout = new QVBoxLayout(place);
    layout->setContentsMargins(0, 0, 0, 0);
    return place;
}

// The function buttons carry their window's name where the forerunner had a picture of it.
QPushButton *functionButton(const QString &name, const QString &caption, const QString &tip, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setFixedSize(81, 33);
    return button;
}

QToolButton *cornerPicture(const QString &name, const QPixmap &picture, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(picture);
    button->setIconSize(picture.size());
    button->setAutoRaise(true);
    button->setCursor(Qt::ArrowCursor);
    // Two pixels are left free on each side of the picture: a 20 x 20 picture gives a 24 x 24
    // button. placeCornerPictures and buildTopBar work from this width.
    button->setFixedSize(picture.size() + QSize(4, 4));
    return button;
}
} // namespace

// The helpers called further down use members made here: buildOptionPage needs the places and
// cmdHelpDoc, and buildTopBar needs Label2, the function buttons and the close picture. A widget
// they use must therefore be made before they are called.
MainForm1::MainForm1(ModalBusy &busy, const SystemTray &tray, QWidget *parent)
    : QWidget(parent),
      m_modalBusy(busy),
      m_systemTray(tray)
{
    // Made in this order, which is the order of their tab focus.
    Label2 = new QLabel(this);
    imgFrmMinHide = cornerPicture(QStringLiteral("imgFrmMinHide"), StationPictures::minimisePicture(), this);
    imgExitFrmMain = cornerPicture(QStringLiteral("imgExitFrmMain"), StationPictures::closePicture(), this);
    cmdOpenAdvertising = functionButton(
        QStringLiteral("cmdOpenAdvertising"), QStringLiteral("媒体广告"),
        QStringLiteral("适用于屏保模式播放多媒体广告，也适用于定时任务播放完后的定时播放多媒体广告"), this);
    cmdScrollOpen = functionButton(QStringLiteral("cmdScrollOpen"), QStringLiteral("字幕任务"),
                                   QStringLiteral("适用于带大电视播放视频和图片时滚动字幕的管理功能"), this);
    cmdOpenTTS = functionButton(QStringLiteral("cmdOpenTTS"), QStringLiteral("播音任务"),
                                QStringLiteral("逼真的真人语音播报，适用于超市、商场、卖场等等领域"), this);
    cmdVideoManage = functionButton(QStringLiteral("cmdVideoManage"), QStringLiteral("视窗管理"),
                                    QStringLiteral("手动选择视窗显示状态"), this);
    Toolbar1 = emptyPlace(QStringLiteral("Toolbar1"), this);
    SSTab1 = new QTabWidget(this);
    SSTab2 = new QTabWidget(this);
    cmdHelpDoc = new QPushButton(QStringLiteral("帮助说明"), this);
    playListPlace = emptyPlace(QStringLiteral("playListPlace"), this);
    previewListPlace = emptyPlace(QStringLiteral("previewListPlace"), this);
    taskGridPlace = emptyPlace(QStringLiteral("taskGridPlace"), this);
    nowPlayingPlace = emptyPlace(QStringLiteral("nowPlayingPlace"), this);
    optionPanelPlace = emptyPlace(QStringLiteral("optionPanelPlace"), this);
    windowSettingsPlace = emptyPlace(QStringLiteral("windowSettingsPlace"), this);
    noPlayDatesPlace = emptyPlace(QStringLiteral("noPlayDatesPlace"), this);
    mnuPop = new QMenu(QStringLiteral("弹出菜单"), this);
    new FramelessDrag(this);

    setObjectName(QStringLiteral("MainForm1"));
    setWindowTitle(QStringLiteral("澜岱多媒体定时播放系统"));
    setWindowIcon(StationPictures::trayIcon());
    setFixedSize(consoleSize);

    Label2->setObjectName(QStringLiteral("Label2"));

    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The order of the addTab calls fixes the page numbers. showListTab, showTaskTab, resetPages
    // and setPlayListTabCaption all address pages by these numbers, so a tab inserted in front of
    // another shifts them.
    SSTab1->addTab(playListPlace, QStringLiteral("播放列表"));
    SSTab1->addTab(previewListPlace, QStringLiteral("预览列表"));
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    SSTab2->addTab(taskGridPlace, QStringLiteral("影音任务"));
    SSTab2->addTab(nowPlayingPlace, QStringLiteral("正在播放"));
    SSTab2->addTab(buildOptionPage(), QStringLiteral("选项设置"));

    SSTab1->setFixedWidth(playListTabsWidth);
    auto *pages = new QHBoxLayout;
    pages->addWidget(SSTab1);
    pages->addWidget(SSTab2, 1);

    auto *foot = new QHBoxLayout;
    const QStringList footCaptions = {QStringLiteral("影音任务"), QStringLiteral("播音任务"), QStringLiteral("关机"),
                                      QStringLiteral("工作时段")};
    // The position in footCaptions is the index showFootLabel takes: 0 is 影音任务 and 3 is 工作时段. The
    // equal stretch divides the foot evenly among the labels.
    for (int k = 0; k < 4; ++k) {
        lbl_STB_tips[k] = new QLabel(footCaptions[k], this);
        lbl_STB_tips[k]->setObjectName(QStringLiteral("lbl_STB_tips_%1").arg(k));
        lbl_STB_tips[k]->setStyleSheet(QStringLiteral("color: white;"));
        foot->addWidget(lbl_STB_tips[k], 1);
    }

    auto *playing = new QHBoxLayout;
    const auto whiteLabel = [this](const QString &name, const QString &text) {
        auto *label = new QLabel(text, this);
        label->setObjectName(name);
        label->setStyleSheet(QStringLiteral("color: white;"));
        return label;
    };
    // Index 0 is the date and index 1 the time, as showDate and showTime expect.
    lblTimeNow = {whiteLabel(QStringLiteral("lblTimeNow_0"), QString()),
                  whiteLabel(QStringLiteral("lblTimeNow_1"), QString())};
    lblMusicName = whiteLabel(QStringLiteral("lblMusicName"), QString());
    Label5 = whiteLabel(QStringLiteral("Label5"), QStringLiteral("00:00 /"));
    Label6 = whiteLabel(QStringLiteral("Label6"), QStringLiteral("00:00"));
    // The row keeps one height and the name never widens it: a text that
    // changes every second must not lay out and repaint the whole console.
    QLabel sample(QStringLiteral("影音 00:00"));
    // The sample has no parent and so does not inherit the console's font; it is given that font
    // by hand so that the measured height suits the real labels. Its text mixes Chinese characters
    // and digits because the row shows both.
    sample.setFont(font());
    const int rowHeight = sample.sizeHint().height();
    for (QLabel *label : {lblMusicName, Label5, Label6, lblTimeNow[0], lblTimeNow[1]})
        label->setFixedHeight(rowHeight);
    // Ignored takes the text's width out of the layout's reckoning, and the stretch below gives
    // the label whatever the clocks and times leave. A name longer than that is cut off.
    lblMusicName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    playing->addWidget(lblMusicName, 1);
    playing->addWidget(Label5);
    playing->addWidget(Label6);
    playing->addSpacing(20);
    playing->addWidget(lblTimeNow[0]);
    playing->addWidget(lblTimeNow[1]);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 4, 34, 8);
    layout->addWidget(buildTopBar());
    layout->addWidget(Toolbar1);
    // The stretch hands the tab pages all the height the other rows do not need.
    layout->addLayout(pages, 1);
    layout->addLayout(playing);
    layout->addLayout(foot);

    buildTrayMenu();

    connect(imgFrmMinHide, &QToolButton::clicked, this, &MainForm1::imgFrmMinHide_Click);
    connect(imgExitFrmMain, &QToolButton::clicked, this, &MainForm1::mnuPopExit_Click);
    connect(cmdOpenAdvertising, &QPushButton::clicked, this, &MainForm1::cmdOpenAdvertising_Click);
    connect(cmdScrollOpen, &QPushButton::clicked, this, &MainForm1::cmdScrollOpen_Click);
    connect(cmdOpenTTS, &QPushButton::clicked, this, &MainForm1::cmdOpenTTS_Click);
    connect(cmdVideoManage, &QPushButton::clicked, this, &MainForm1::cmdVideoManage_Click);
    connect(cmdHelpDoc, &QPushButton::clicked, this, &MainForm1::cmdHelpDoc_Click);
    // Connected after the tabs have been added: the first addTab changes the current page from
    // none to 0, and taskTabChanged would otherwise be emitted while the console is still being
    // built.
    connect(SSTab2, &QTabWidget::currentChanged, this, &MainForm1::taskTabChanged);
}

// Spreads one option page over two places: the page itself goes into the left column, and it is
// handed the place in the right column for its no-play days. The layout makes the page a child of
// its place.
void MainForm1::attachOptionPage(OptionPage *page)
{
    optionPanelPlace->layout()->addWidget(page);
    page->placeNoPlayDays(noPlayDatesPlace);
}

// The row's layout moves Label2 and the function buttons from the console to the bar. Label2 takes
// the spare width and so pushes the buttons to the right; the spacing at the end, twice the close
// picture's width, keeps them clear of the two corner pictures.
QWidget *MainForm1::buildTopBar()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    Label2->setStyleSheet(QStringLiteral("color: white;"));
    row->addWidget(Label2, 1);
    for (QPushButton *button : {cmdOpenAdvertising, cmdScrollOpen, cmdOpenTTS, cmdVideoManage})
        row->addWidget(button);
    // The corner pictures float over the window; they are not in the row.
    row->addSpacing(2 * imgExitFrmMain->width());
    return bar;
}

// The page it returns is also kept as messagePanelPlace, which addMessagePanel uses as the parent
// of the message panel. The option boxes get the stretching left column, while the right one has a
// fixed width and keeps its widgets at the top.
QWidget *MainForm1::buildOptionPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("messagePanelPlace"));
    messagePanelPlace = page;
    cmdHelpDoc->setObjectName(QStringLiteral("cmdHelpDoc"));

    auto *side = new QVBoxLayout;
    side->addWidget(cmdHelpDoc, 0, Qt::AlignRight);
    for (QWidget *place : {windowSettingsPlace, noPlayDatesPlace}) {
        place->setFixedWidth(optionSideWidth);
        side->addWidget(place);
    }
    side->addStretch(1);

    auto *columns = new QHBoxLayout(page);
    columns->setContentsMargins(4, 4, 4, 4);
    columns->addWidget(optionPanelPlace, 1);
    columns->addLayout(side);
    return page;
}

void MainForm1::buildTrayMenu()
{
    mnuPop->setObjectName(QStringLiteral("mnuPop"));
    // Gives each action its member's name as object name, so it can be found by that name whatever
    // its caption says.
    auto item = [this](const char *name, const QString &caption) {
        QAction *action = mnuPop->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    mnuShowVideo_R = item("mnuShowVideo_R", QStringLiteral("显示视窗"));
    mnuHideVideo_R = item("mnuHideVideo_R", QStringLiteral("隐藏视窗"));
    mnuMini_R = item("mnuMini_R", QStringLiteral("返回视窗"));
    mnuReset_R = item("mnuReset_R", QStringLiteral("原始视窗"));
    mnuLockShow_R = item("mnuLockShow_R", QStringLiteral("锁定视窗"));
    mnuPop->addSeparator();
    mnuCaption = item("mnuCaption", QStringLiteral("字幕任务"));
    mnuDvts = item("mnuDvts", QStringLiteral("媒体广告"));
    mnuTTSPop = item("mnuTTSPop", QStringLiteral("播音任务"));
    mnuPopShow = item("mnuPopShow", QStringLiteral("主控制台"));
    mnuPop->addSeparator();
    mnuPopExit = item("mnuPopExit", QStringLiteral("退出软件"));
    mnuPop->addSeparator();

    // The position in this list is the number windowStateCommand carries: 显示视窗 sends 0, 返回视窗 sends
    // 2 and 锁定视窗 sends 4. Reordering the list changes what receivers of the signal are told, even
    // if the menu looks the same.
    const QList<QAction *> windowStates = {mnuShowVideo_R, mnuHideVideo_R, mnuMini_R, mnuReset_R, mnuLockShow_R};
    for (int i = 0; i < windowStates.size(); ++i)
        connect(windowStates[i], &QAction::triggered, this, [this, i] { Q_EMIT windowStateCommand(i); });
    // These items share the slots of the console's buttons, so menu and button emit the same
    // signal.
    connect(mnuCaption, &QAction::triggered, this, &MainForm1::cmdScrollOpen_Click);
    connect(mnuDvts, &QAction::triggered, this, &MainForm1::cmdOpenAdvertising_Click);
    connect(mnuTTSPop, &QAction::triggered, this, &MainForm1::cmdOpenTTS_Click);
    connect(mnuPopShow, &QAction::triggered, this, &MainForm1::mnuPopShow_Click);
    connect(mnuPopExit, &QAction::triggered, this, &MainForm1::mnuPopExit_Click);
}

// The icon is made at the first call and kept as a child of the console. After trayIconDelete a
// further call just shows it again, so its signal is connected once and one click is not handled
// twice.
void MainForm1::trayIconAdd()
{
    if (!m_tray) {
        m_tray = new QSystemTrayIcon(StationPictures::trayIcon(), this);
        m_tray->setToolTip(trayTipText(QStringLiteral(TOLLANIX_VERSION)));
        // No context menu of the icon's own: the menu must obey the busy state.
        connect(m_tray, &QSystemTrayIcon::activated, this, &MainForm1::trayIcon_Activated);
    }
    m_tray->show();
}

// Hides the icon but keeps the object for the next trayIconAdd. Nothing happens if no icon was
// made yet.
void MainForm1::trayIconDelete()
{
    if (m_tray)
        m_tray->hide();
}

bool MainForm1::trayIconShown() const
{
    return m_tray && m_tray->isVisible();
}

// A context click opens the menu at the mouse pointer; a single or double click shows the console.
// Other reasons, such as a middle click, do nothing.
void MainForm1::trayIcon_Activated(QSystemTrayIcon::ActivationReason reason)
{
    if (m_modalBusy.busy())
        return;
    if (reason == QSystemTrayIcon::Context)
        mnuPop->popup(QCursor::pos());
    else if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        mnuPopShow_Click();
}

void MainForm1::mnuPopShow_Click()
{
    // Clears just the minimised bit and keeps the other states. hideToTray leaves that bit set
    // where there is no tray, and show alone would then bring the window back still minimised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    Q_EMIT consoleShown();
}

// Closes nothing by itself: whoever receives the signal decides whether the station ends.
void MainForm1::mnuPopExit_Click()
{
    Q_EMIT exitRequested();
}

void MainForm1::imgFrmMinHide_Click()
{
    setWindowState(windowState() | Qt::WindowMinimized);
    // The state change has normally reached Form_Resize through changeEvent by now. In that case
    // the bit is already cleared, and this call finds nothing to do.
    Form_Resize();
}

void MainForm1::cmdOpenAdvertising_Click()
{
    Q_EMIT pictureShowRequested();
}

void MainForm1::cmdScrollOpen_Click()
{
    Q_EMIT captionWindowRequested();
}

void MainForm1::cmdOpenTTS_Click()
{
    Q_EMIT speechWindowRequested();
}

void MainForm1::cmdVideoManage_Click()
{
    Q_EMIT windowStateMenuRequested();
}

void MainForm1::cmdHelpDoc_Click()
{
    showHtmlHelp(this);
}

void MainForm1::showHtmlHelp(QWidget *)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(programFile(QStringLiteral("帮助说明.chm"))));
}

// Works from the right edge inwards. With a width of 1024 and buttons 24 wide, the right limit is
// 1020, the close picture starts at 996 and the minimise picture at 972. Both are raised because
// the top bar is a sibling made after them and would otherwise cover them.
void MainForm1::placeCornerPictures()
{
    const int right = width() - 4;
    imgExitFrmMain->move(right - imgExitFrmMain->width(), 0);
    imgFrmMinHide->move(imgExitFrmMain->x() - imgFrmMinHide->width(), 0);
    imgFrmMinHide->raise();
    imgExitFrmMain->raise();
}

// cmdOpenAdvertising sets the measure: a new size for it reaches the other buttons through this
// call.
void MainForm1::sizeFunctionButtons()
{
    for (QPushButton *button : {cmdScrollOpen, cmdOpenTTS, cmdVideoManage})
        button->setFixedSize(cmdOpenAdvertising->size());
}

// Gives the four buttons the same style sheet, with the colour written as "#0080cc".
// resetFunctionButtonColor later copies the sheet from cmdVideoManage, so until this has run it
// has only an empty sheet to copy.
void MainForm1::to_backcolor()
{
    const QString style = QStringLiteral("background-color: %1;").arg(consoleBlue.name());
    for (QPushButton *button : {cmdOpenAdvertising, cmdScrollOpen, cmdOpenTTS, cmdVideoManage})
        button->setStyleSheet(style);
    update();
}

// Both ends are included, so 0 to 23 adds 24 entries. Items already in the box stay, and a first
// above last adds none.
void MainForm1::fillComboRange(QComboBox *combo, int first, int last)
{
    for (int n = first; n <= last; ++n)
        combo->addItem(QString::number(n));
}

void MainForm1::resetPages()
{
    // Emits taskTabChanged if another page was showing, and nothing if page 0 already was.
    SSTab2->setCurrentIndex(0);
    SSTab1->setCurrentIndex(0);
    Label2->clear();
}

void MainForm1::sizeConsole()
{
    setFixedSize(consoleSize);
}

void MainForm1::hideToTray()
{
    Toolbar1->hide();
    // The icon comes before the hiding, so there is a way back as soon as the console is gone.
    trayIconAdd();
    if (m_systemTray.available())
        hide();
    else
        showMinimized();
}

void MainForm1::paintBackgroundPicture()
{
    // Loaded into a local image first, so a failed load leaves m_background as it was. While that
    // is null, paintEvent draws the built-in picture.
    QImage picture;
    if (picture.load(programFileAnyCase(QStringLiteral("BG800X600.JPG"))))
        m_background = picture;
    update();
}

// Before the window is shown, setWindowFlags is enough, as there is nothing on the screen yet for
// it to hide.
void MainForm1::removeCaption()
{
    const Qt::WindowFlags flags = windowFlags() | Qt::FramelessWindowHint;
    if (!isVisible() || !windowHandle()) {
        setWindowFlags(flags);
        return;
    }
    // Shown (minimised where there is no tray): setWindowFlags would hide and
    // map the window again, and the window manager, still busy with the first
    // map, may bring it back normal. The window keeps its state; only its
    // decoration goes.
    overrideWindowFlags(flags);
    // overrideWindowFlags only records the flags in the widget; this call passes them to the
    // native window, and without it the caption would stay on the screen.
    windowHandle()->setFlags(flags);
}

void MainForm1::placeBorderLines()
{
    setBorderLine(0, 0, 0, borderColour);
    setBorderLine(1, 1, 0, borderColour);
    setBorderLine(2, 2, 0, borderColour);
    setBorderLine(3, 3, 30, borderColour);
}

// An index outside the array is ignored. The line is worked out from the present size and not
// again on a resize, so the console must have its final size first. One colour serves all the
// lines, and the last call decides it.
void MainForm1::setBorderLine(int index, int side, int inset, QColor colour)
{
    if (index < 0 || index >= int(m_borderLines.size()))
        return;
    m_borderColour = colour;
    m_borderLines[index] = borderLineGeometry(side, size(), inset);
    update();
}

// The drag itself is FramelessDrag's; a button held down on the console
// keeps the tray's clicks from opening anything.
void MainForm1::mousePressEvent(QMouseEvent *)
{
    m_modalBusy.setBusy(true);
}

void MainForm1::mouseReleaseEvent(QMouseEvent *)
{
    m_modalBusy.setBusy(false);
}

void MainForm1::changeEvent(QEvent *event)
{
    // The base class handles the event first, as Form_Resize may hide the window.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void MainForm1::Form_Resize()
{
    // Without a tray the minimised console stays on the task bar, where it can be reached.
    if (isMinimized() && m_systemTray.available()) {
        // The bit is cleared before hiding, so that the next show gives a normal window. Clearing
        // it sends another state change, which comes back here, finds the window no longer
        // minimised and stops.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        hide();
    }
}

void MainForm1::closeEvent(QCloseEvent *event)
{
    // The console is never closed: a close is the operator asking to leave.
    event->ignore();
    mnuPopExit_Click();
}

// Paints from back to front: the blue ground, then a picture, then the border lines. The blue
// shows wherever the picture is transparent or does not reach.
void MainForm1::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), consoleBlue);
    if (!m_background.isNull()) {
        // Stretched a little beyond the window, as the station always drew it.
        painter.drawImage(QRect(0, 0, width() + 13, height() + 13), m_background);
    } else {
        // Static, so the built-in picture is fetched at the first paint that needs it and reused
        // for later ones.
        static const QImage builtIn = StationPictures::consoleBackground();
        painter.drawImage(QPoint(0, 0), builtIn);
    }
    painter.setPen(QPen(m_borderColour, 1));
    // A line that was never set is null, with both ends at one point, and is skipped; otherwise it
    // would leave a dot in the corner.
    for (const QLine &line : m_borderLines)
        if (!line.isNull())
            painter.drawLine(line);
}

void MainForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The corner pictures lie outside the layout, so nothing else would move them along with the
    // right edge.
    placeCornerPictures();
}

void MainForm1::showEvent(QShowEvent *event)
{
    // Centred once it shows without a caption (removeCaption, the end of the
    // load), so the whole window is centred; where there is no tray, the load
    // shows it minimised with its caption first.
    if (!m_placed && windowFlags().testFlag(Qt::FramelessWindowHint)) {
        // Remembered for good, so that a console dragged elsewhere comes back from the tray where
        // it was left instead of jumping to the centre.
        m_placed = true;
        centreOnScreen(this);
    }
    QWidget::showEvent(event);
}
