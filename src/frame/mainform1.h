#pragma once

#include "frame/optioneffects.h"
#include "frame/systemtray.h"
#include "platform/modalbusy.h"

#include <QColor>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QSystemTrayIcon>
#include <QWidget>

#include <array>

class Frame11;
class MessageLog;
class OptionPage;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;

// The station's console: a caption-less window moved by dragging its
// surface, minimised to the tray and closed with its two corner pictures.
// It mostly sits hidden behind its tray icon. Windows it opens belong to
// other parts of the station: it asks for them through its signals, and the
// station opens them. The pages hold empty places that the panels of the
// play list, the task grid, the preview, the options and the message log fill.
class MainForm1 : public QWidget {
    Q_OBJECT
public:
    // busy is set while a mouse button is down on the console, and tray clicks
    // open nothing while it is set. busy and tray must outlive the console.
    explicit MainForm1(ModalBusy &busy, const SystemTray &tray = desktopTray(), QWidget *parent = nullptr);

    // Puts the option page on the option tab.
    void attachOptionPage(OptionPage *page);

    // Adds the tray icon with its tooltip; adding it again keeps the one icon.
    void trayIconAdd();
    void trayIconDelete();
    bool trayIconShown() const;

    // Load steps of the console's own (see StartupSteps).
    void placeCornerPictures();
    void sizeFunctionButtons();
    void to_backcolor();
    void resetPages();
    // 15360 x 10000 twips; the console cannot be resized.
    void sizeConsole();
    // Hides the console behind the tray icon; without a tray the console is
    // shown minimised instead, so it can always be reached.
    void hideToTray();
    // The optional background "BG800X600.JPG" of the program folder (any
    // letter case); a missing or broken file keeps the built-in picture.
    void paintBackgroundPicture();
    void removeCaption();
    void placeBorderLines();

    // The pages' empty places, which the station's other panels fill.
    enum class Place { PlayList, PreviewList, TaskGrid, NowPlaying, WindowSettings };
    // Appends panel to the place's column.
    void placePanel(Place place, QWidget *panel);
    // Makes the message panel Frame11 and its option box on the option page.
    Frame11 &addMessagePanel(MessageLog &log);
    // SSTab1's page (0 播放列表, 1 预览列表) and SSTab2's (0 影音任务, 1 正在播放, 2 选项设置).
    void showListTab(int page);
    void showTaskTab(int page);
    void setPlayListTabCaption(const QString &caption);
    // The title line (Label2): what is playing now.
    void setTitleText(const QString &text);
    QString titleText() const;
    // The foot's four status labels, by place; an unchanged text is not set again.
    void showFootLabel(int index, const QString &text);
    // The clock and the playing medium's name, position and duration; an
    // unchanged text is not set again, as these change every second.
    void showDate(const QString &text);
    void showTime(const QString &text);
    void showMediaName(const QString &text);
    void showMediaPosition(const QString &text);
    void showMediaDuration(const QString &text);
    // set_funcmd_color: the function button takes the console's back colour.
    void resetFunctionButtonColor(FunctionButton button);

    static void fillComboRange(QComboBox *combo, int first, int last);
    // Places border line index; see borderLineGeometry for the sides.
    void setBorderLine(int index, int side, int inset, QColor colour);
    // Opens the program folder's "帮助说明.chm" with the desktop's viewer.
    static void showHtmlHelp(QWidget *owner);

Q_SIGNALS:
    // One of the five window-state items of the tray menu, by its place (0 to 4).
    void windowStateCommand(int item);
    void windowStateMenuRequested();
    void pictureShowRequested();
    void captionWindowRequested();
    void speechWindowRequested();
    // The operator wants to leave (menu, close picture, window close).
    void exitRequested();
    // The console has been shown from the tray or the menu.
    void consoleShown();
    // SSTab2 shows another page.
    void taskTabChanged(int page);

public Q_SLOTS:
    void mnuPopShow_Click();
    void mnuPopExit_Click();
    void trayIcon_Activated(QSystemTrayIcon::ActivationReason reason);
    void imgFrmMinHide_Click();
    void cmdOpenAdvertising_Click();
    void cmdScrollOpen_Click();
    void cmdOpenTTS_Click();
    void cmdVideoManage_Click();
    void cmdHelpDoc_Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildTopBar();
    QWidget *buildOptionPage();
    void buildTrayMenu();
    void Form_Resize();

    QLabel *Label2 = nullptr; // the title line
    QPushButton *cmdOpenAdvertising = nullptr;
    QTabWidget *SSTab1 = nullptr; // 0 播放列表, 1 预览列表
    QTabWidget *SSTab2 = nullptr; // 0 影音任务, 1 正在播放, 2 选项设置
    std::array<QLabel *, 4> lbl_STB_tips{};
    // The clocks (date, time) and the playing medium's name, position and duration.
    std::array<QLabel *, 2> lblTimeNow{};
    QLabel *lblMusicName = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;

    // Empty places the other panels fill.
    QWidget *playListPlace = nullptr;       // SSTab1 tab 0: the main play list and its transport
    QWidget *previewListPlace = nullptr;    // SSTab1 tab 1: the task preview lists
    QWidget *taskGridPlace = nullptr;       // SSTab2 tab 0: the task grid MSHFlexGrid1
    QWidget *nowPlayingPlace = nullptr;     // SSTab2 tab 1: the preview mirror
    QWidget *windowSettingsPlace = nullptr; // option page, right: the play window's settings
    // The option page itself: the message panel Frame11 and chkLogTips lie
    // on it at their own places, outside its layout.
    QWidget *messagePanelPlace = nullptr;

    QToolButton *imgFrmMinHide = nullptr;
    QToolButton *imgExitFrmMain = nullptr;
    QPushButton *cmdScrollOpen = nullptr;
    QPushButton *cmdOpenTTS = nullptr;
    QPushButton *cmdVideoManage = nullptr;
    QWidget *Toolbar1 = nullptr;
    QPushButton *cmdHelpDoc = nullptr;
    QWidget *optionPanelPlace = nullptr; // option page, left: the option boxes
    QWidget *noPlayDatesPlace = nullptr; // option page, right: the no-play days and dates (attachOptionPage)
    QMenu *mnuPop = nullptr;
    QAction *mnuShowVideo_R = nullptr;
    QAction *mnuHideVideo_R = nullptr;
    QAction *mnuMini_R = nullptr;
    QAction *mnuReset_R = nullptr;
    QAction *mnuLockShow_R = nullptr;
    QAction *mnuCaption = nullptr;
    QAction *mnuDvts = nullptr;
    QAction *mnuTTSPop = nullptr;
    QAction *mnuPopShow = nullptr;
    QAction *mnuPopExit = nullptr;

    ModalBusy &m_modalBusy;
    const SystemTray &m_systemTray;
    QSystemTrayIcon *m_tray = nullptr;
    QImage m_background;
    std::array<QLine, 4> m_borderLines;
    QColor m_borderColour;
    bool m_placed = false;
};
