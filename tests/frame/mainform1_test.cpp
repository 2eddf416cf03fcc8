#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "frame/mainform1.h"
#include "frame/traytip.h"

#include <QAction>
#include <QLabel>
#include <QDesktopServices>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

// Receives the file links that QDesktopServices would otherwise hand to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices calls this by name, so it has to stay a slot and keep the name given to
    // setUrlHandler.
    void open(const QUrl &url) { opened.append(url); }
};

// A desktop with or without a tray.
struct Tray final : SystemTray {
    explicit Tray(bool present)
        : there(present)
    {
    }
    bool available() const override { return there; }
    bool there;
};
const Tray withTray(true);
const Tray withoutTray(false);

class MainForm1Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { busy.setBusy(false); }

    void trayMenuHoldsItsItemsInOrder()
    {
        MainForm1 form(busy);
        QStringList captions;
        QStringList names;
        for (QAction *action : widgetNamed<QMenu>(form, "mnuPop")->actions()) {
            captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            names.append(action->objectName());
        }
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("显示视窗"), QStringLiteral("隐藏视窗"), QStringLiteral("返回视窗"),
                              QStringLiteral("原始视窗"), QStringLiteral("锁定视窗"), QStringLiteral("-"),
                              QStringLiteral("字幕任务"), QStringLiteral("媒体广告"), QStringLiteral("播音任务"),
                              QStringLiteral("主控制台"), QStringLiteral("-"), QStringLiteral("退出软件"),
                              QStringLiteral("-")}));
        QCOMPARE(names.first(), QStringLiteral("mnuShowVideo_R"));
        QCOMPARE(names[11], QStringLiteral("mnuPopExit"));
    }

    void trayMenuItemsAskForTheirWindows()
    {
        MainForm1 form(busy);
        QSignalSpy states(&form, &MainForm1::windowStateCommand);
        QSignalSpy captions(&form, &MainForm1::captionWindowRequested);
        QSignalSpy pictures(&form, &MainForm1::pictureShowRequested);
        QSignalSpy speech(&form, &MainForm1::speechWindowRequested);
        QSignalSpy exits(&form, &MainForm1::exitRequested);
        QList<QAction *> windowStates;
        for (const char *name : {"mnuShowVideo_R", "mnuHideVideo_R", "mnuMini_R", "mnuReset_R", "mnuLockShow_R"})
            windowStates.append(widgetNamed<QAction>(form, name));
        for (QAction *action : windowStates)
            action->trigger();
        QCOMPARE(states.size(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(states[i][0].toInt(), i);
        widgetNamed<QAction>(form, "mnuCaption")->trigger();
        widgetNamed<QAction>(form, "mnuDvts")->trigger();
        widgetNamed<QAction>(form, "mnuTTSPop")->trigger();
        widgetNamed<QAction>(form, "mnuPopExit")->trigger();
        QCOMPARE(captions.size(), 1);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(speech.size(), 1);
        QCOMPARE(exits.size(), 1);
    }

    void functionButtonsOpenTheSameWindowsAsTheMenu()
    {
        MainForm1 form(busy);
        QSignalSpy captions(&form, &MainForm1::captionWindowRequested);
        QSignalSpy pictures(&form, &MainForm1::pictureShowRequested);
        QSignalSpy speech(&form, &MainForm1::speechWindowRequested);
        QSignalSpy stateMenu(&form, &MainForm1::windowStateMenuRequested);
        QTest::mouseClick(widgetNamed<QPushButton>(form, "cmdScrollOpen"), Qt::LeftButton);
        QTest::mouseClick(widgetNamed<QPushButton>(form, "cmdOpenAdvertising"), Qt::LeftButton);
        QTest::mouseClick(widgetNamed<QPushButton>(form, "cmdOpenTTS"), Qt::LeftButton);
        QTest::mouseClick(widgetNamed<QPushButton>(form, "cmdVideoManage"), Qt::LeftButton);
        QCOMPARE(captions.size() + pictures.size() + speech.size() + stateMenu.size(), 4);
        QCOMPARE(widgetNamed<QPushButton>(form, "cmdOpenTTS")->toolTip(),
                 QStringLiteral("逼真的真人语音播报，适用于超市、商场、卖场等等领域"));
    }

    void mnuPopShowShowsTheConsole()
    {
        MainForm1 form(busy);
        QSignalSpy shown(&form, &MainForm1::consoleShown);
        widgetNamed<QAction>(form, "mnuPopShow")->trigger();
        QVERIFY(form.isVisible());
        QVERIFY(!form.isMinimized());
        QCOMPARE(shown.size(), 1);
    }

    void trayLeftButtonShowsTheConsoleAndRightButtonThePopMenu()
    {
        MainForm1 form(busy);
        form.trayIcon_Activated(QSystemTrayIcon::Trigger);
        QVERIFY(form.isVisible());
        form.trayIcon_Activated(QSystemTrayIcon::Context);
        QVERIFY(widgetNamed<QMenu>(form, "mnuPop")->isVisible());
        widgetNamed<QMenu>(form, "mnuPop")->hide();
    }

    void modalBusyBlocksTrayClicks()
    {
        MainForm1 form(busy);
        busy.setBusy(true);
        form.trayIcon_Activated(QSystemTrayIcon::Trigger);
        form.trayIcon_Activated(QSystemTrayIcon::Context);
        QVERIFY(!form.isVisible());
        QVERIFY(!widgetNamed<QMenu>(form, "mnuPop")->isVisible());
    }

    void pressOnTheSurfaceSetsModalBusyUntilRelease()
    {
        MainForm1 form(busy);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint surface(3, 300); // the left margin, outside every control
        QTest::mousePress(&form, Qt::RightButton, {}, surface);
        QVERIFY(busy.busy());
        form.trayIcon_Activated(QSystemTrayIcon::Context);
        QVERIFY(!widgetNamed<QMenu>(form, "mnuPop")->isVisible());
        QTest::mouseRelease(&form, Qt::RightButton, {}, surface);
        QVERIFY(!busy.busy());
    }

    void draggingTheSurfaceMovesTheWindow()
    {
        MainForm1 form(busy);
        form.move(100, 100);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint start = form.pos();
        QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(3, 300));
        QMouseEvent move(QEvent::MouseMove, QPointF(43, 320), form.mapToGlobal(QPointF(43, 320)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &move);
        QTest::mouseRelease(&form, Qt::LeftButton, {}, QPoint(43, 320));
        QCOMPARE(form.pos(), start + QPoint(40, 20));
    }

    void closingAsksToExitAndKeepsTheWindow()
    {
        MainForm1 form(busy);
        form.show();
        QSignalSpy exits(&form, &MainForm1::exitRequested);
        QVERIFY(!form.close());
        QCOMPARE(exits.size(), 1);
        QVERIFY(form.isVisible());
        QTest::mouseClick(widgetNamed<QToolButton>(form, "imgExitFrmMain"), Qt::LeftButton);
        QCOMPARE(exits.size(), 2);
    }

    void minimisingHidesTheConsoleToTheTray()
    {
        MainForm1 form(busy, withTray);
        form.show();
        form.imgFrmMinHide_Click();
        QVERIFY(!form.isVisible());
        QVERIFY(!form.isMinimized());
    }

    void withoutATrayTheConsoleStaysMinimised()
    {
        MainForm1 form(busy, withoutTray);
        form.hideToTray();
        QVERIFY(form.isVisible());
        QVERIFY(form.isMinimized());
        form.imgFrmMinHide_Click();
        QVERIFY(form.isVisible());
    }

    void hideToTrayAddsOneIcon()
    {
        MainForm1 form(busy, withTray);
        form.show();
        form.hideToTray();
        QVERIFY(!form.isVisible());
        QVERIFY(form.trayIconShown());
        form.trayIconAdd();
        QCOMPARE(form.findChildren<QSystemTrayIcon *>().size(), 1);
        form.trayIconDelete();
        QVERIFY(!form.trayIconShown());
    }

    void trayTipCarriesTheVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("tip");
        QTest::newRow("four parts") << QStringLiteral("5.2.0.147") << QStringLiteral("澜岱多媒体定时播放系统 v5.2.147");
        QTest::newRow("three parts") << QStringLiteral("1.0.3") << QStringLiteral("澜岱多媒体定时播放系统 v1.0.3");
    }

    void trayTipCarriesTheVersion()
    {
        QFETCH(QString, version);
        QFETCH(QString, tip);
        QCOMPARE(trayTipText(version), tip);
    }

    // What the station's other parts put on the console lands in its place.
    void panelsAndTextsGoToTheirPlaces()
    {
        MainForm1 form(busy);
        const QList<std::pair<MainForm1::Place, const char *>> places{
            {MainForm1::Place::PlayList, "playListPlace"},
            {MainForm1::Place::PreviewList, "previewListPlace"},
            {MainForm1::Place::TaskGrid, "taskGridPlace"},
            {MainForm1::Place::NowPlaying, "nowPlayingPlace"},
            {MainForm1::Place::WindowSettings, "windowSettingsPlace"}};
        for (const auto &[place, name] : places) {
            auto *panel = new QWidget;
            form.placePanel(place, panel);
            QCOMPARE(panel->parentWidget(), widgetNamed<QWidget>(form, name));
        }

        QSignalSpy tabs(&form, &MainForm1::taskTabChanged);
        form.showTaskTab(2);
        QCOMPARE(tabs.size(), 1);
        QCOMPARE(tabs.first().first().toInt(), 2);
        form.showListTab(1);
        QCOMPARE(widgetNamed<QTabWidget>(form, "SSTab1")->currentIndex(), 1);
        form.setPlayListTabCaption(QStringLiteral("播放列表(3)"));
        QCOMPARE(widgetNamed<QTabWidget>(form, "SSTab1")->tabText(0), QStringLiteral("播放列表(3)"));

        form.setTitleText(QStringLiteral("正在播放：早操"));
        QCOMPARE(form.titleText(), QStringLiteral("正在播放：早操"));
        form.showFootLabel(3, QStringLiteral("工作时段 08:00-22:00"));
        form.showFootLabel(4, QStringLiteral("none"));
        QCOMPARE(widgetNamed<QLabel>(form, "lbl_STB_tips_3")->text(), QStringLiteral("工作时段 08:00-22:00"));
        form.showDate(QStringLiteral("2026-05-04"));
        form.showTime(QStringLiteral("10:00:00"));
        form.showMediaName(QStringLiteral("早操.mp3"));
        form.showMediaPosition(QStringLiteral("01:02 /"));
        form.showMediaDuration(QStringLiteral("03:00"));
        QStringList shown;
        for (const char *name : {"lblTimeNow_0", "lblTimeNow_1", "lblMusicName", "Label5", "Label6"})
            shown.append(widgetNamed<QLabel>(form, name)->text());
        QCOMPARE(shown, (QStringList{QStringLiteral("2026-05-04"), QStringLiteral("10:00:00"),
                                     QStringLiteral("早操.mp3"), QStringLiteral("01:02 /"), QStringLiteral("03:00")}));
    }

    void resetPagesTurnsToTheFirstTabs()
    {
        MainForm1 form(busy);
        auto *SSTab1 = widgetNamed<QTabWidget>(form, "SSTab1");
        auto *SSTab2 = widgetNamed<QTabWidget>(form, "SSTab2");
        SSTab1->setCurrentIndex(1);
        SSTab2->setCurrentIndex(2);
        form.resetPages();
        QCOMPARE(SSTab1->currentIndex(), 0);
        QCOMPARE(SSTab2->currentIndex(), 0);
        QCOMPARE(SSTab2->tabText(2), QStringLiteral("选项设置"));
    }

    void helpOpensTheHelpFileOfTheProgramFolder()
    {
        TempProgramFolder folder;
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        MainForm1 form(busy);
        QTest::mouseClick(widgetNamed<QPushButton>(form, "cmdHelpDoc"), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened[0].toLocalFile(), folder.file(QStringLiteral("帮助说明.chm")));
    }

    void backgroundPictureIsFoundInAnyLetterCase()
    {
        TempProgramFolder folder;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(folder.file(QStringLiteral("bg800x600.jpg")), "JPG"));
        MainForm1 form(busy);
        form.resize(100, 100);
        form.paintBackgroundPicture();
        const QImage shot = form.grab().toImage();
        QVERIFY(qRed(shot.pixel(50, 90)) > 200);
    }

private:
    ModalBusy busy;
};

QTEST_MAIN(MainForm1Test)
#include "mainform1_test.moc"
