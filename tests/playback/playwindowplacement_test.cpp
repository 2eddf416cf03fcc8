/*
 * Drives the play window's placement through fakes and checks where a rectangle ends up: in the
 * size boxes, in the ini file, on the window. Each test builds a fresh Station, edits boxes,
 * monitors or menu, runs one command and then reads the record of window calls. Boxes count from
 * the primary monitor's corner while the window takes desktop coordinates, so the two differ once
 * that monitor does not start at 0,0. Whether the ini file exists tells a command that saved from
 * one that merely changed the boxes. The last test checks the logo option against the same frame.
 */
#include "fakes/fakescreens.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "playback/framewindowsettings.h"
#include "playback/logocontrols.h"
#include "playback/logooption.h"
#include "playback/overlaylogo.h"
#include "playback/playwindowcontrol.h"
#include "playback/playwindowplacement.h"
#include "playback/videowindowmenu.h"
#include "store/class1.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// Keeps the order of calls as short names, so a test can compare a whole sequence. Saving is
// expected to log "windowSize" and leaves the rectangle here unchanged, since that override only
// records.
class FakePlayWindow final : public PlayWindowControl {
public:
    void applySavedRect() override { calls.append(QStringLiteral("windowSize")); }
    // Besides logging, this moves the fake, so a later windowRect() answers with the place last
    // shown, as a real window would.
    void showAt(const QRect &rect) override
    {
        calls.append(QStringLiteral("showAt"));
        shownAt = rect;
        at = rect;
    }
    void showWindows() override { calls.append(QStringLiteral("show")); }
    void hideWindows() override { calls.append(QStringLiteral("hide")); }
    void placeCaptionTop() override { calls.append(QStringLiteral("captionTop")); }
    QRect windowRect() const override { return at; }

    QStringList calls;
    // Stays a null rectangle until the first showAt, so comparing it with a real size also proves
    // that showAt was called.
    QRect shownAt;
    QRect at{0, 0, 1024, 768};
};

// The placement with its frame, menu, screens and play window.
struct Station {
    // Declared first, so the folder is there before the other members are built and is removed
    // after they are gone.
    TempProgramFolder folder;
    ScriptedDialogs boxes;
    FakeScreens screens;
    FakePlayWindow play;
    FrameWindowSettings frame;
    VideoWindowMenu menu;
    // Takes the frame, menu, play window and screens, so it has to stay below them: members are
    // built in the order of declaration.
    PlayWindowPlacement placement{frame, menu, play, screens};

    // Runs after the placement is built. The monitors are therefore set, and in many tests changed
    // again, after construction, and the commands have to work with the values at the time of the
    // call.
    Station() { screens.primary = QRect(0, 0, 1920, 1080); }

    // Opens the file with a new reader on each call, so a value found here was really written by
    // the command under test.
    QString stored(const char *key) const
    {
        Class1 ini;
        ini.SpecifyIni(folder.file(QStringLiteral("【CONTROL】.ini")));
        return ini.ReadString(QStringLiteral("播放窗口尺寸"), QString::fromLatin1(key));
    }
    // Takes left, top, width, height, whereas loadBoxes takes height, width, top, left. The text
    // goes in unchecked, so a test can also enter letters, blanks or nothing.
    void type(const QString &left, const QString &top, const QString &width, const QString &height)
    {
        widgetNamed<QLineEdit>(frame, "txtPlayLeft")->setText(left);
        widgetNamed<QLineEdit>(frame, "txtPlayTop")->setText(top);
        widgetNamed<QLineEdit>(frame, "txtPlayWidth")->setText(width);
        widgetNamed<QLineEdit>(frame, "txtPlayHeight")->setText(height);
    }
    // The window menu's item for mode 0 to 4.
    QAction *menuItem(int mode) const
    {
        // The position in this array is the mode number: mode 3 is mnuReset and mode 4
        // mnuLockShow. Reordering the names would make the tests trigger the wrong item.
        const char *names[] = {"mnuShowVideo", "mnuHideVideo", "mnuMini", "mnuReset", "mnuLockShow"};
        return widgetNamed<QAction>(menu, names[mode]);
    }
};

// The option page's logo box and position boxes.
class FakeLogoControls final : public LogoControls {
public:
    // The test sets the tick itself before it calls the release handler, because a real check box
    // has already changed by then. The option can take the tick back through setLogoTicked.
    bool logoTicked() const override { return ticked; }
    void setLogoTicked(bool on) override { ticked = on; }
    QString logoTopText() const override { return top; }
    QString logoLeftText() const override { return left; }
    void lockLogoPosition(bool on) override { locked = on; }

    bool ticked = false;
    QString top = QStringLiteral("0");
    QString left = QStringLiteral("0");
    bool locked = false;
};

class FakeOverlayLogo final : public OverlayLogo {
public:
    void placeLogo(const QPoint &topLeft) override { place = topLeft; }
    void setLogoVisible(bool visible) override { shown = visible; }

    QPoint place;
    bool shown = false;
};
} // namespace

class PlayWindowPlacementTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Picking a preset is an edit only. Index 3 fills in 1920 by 1200 and marks the frame unsaved,
    // while the file and the play window stay untouched until a save.
    void presetFillsTheBoxesAndMarksWithoutSaving()
    {
        Station s;
        s.frame.OptSizeSet_MouseUp(3);
        QCOMPARE(widgetNamed<QLineEdit>(s.frame, "txtPlayWidth")->text(), QStringLiteral("1920"));
        QCOMPARE(widgetNamed<QLineEdit>(s.frame, "txtPlayHeight")->text(), QStringLiteral("1200"));
        QVERIFY(s.frame.unsavedMarked());
        QVERIFY(!s.folder.exists(QStringLiteral("【CONTROL】.ini")));
        QVERIFY(s.play.calls.isEmpty());
    }

    void saveWritesTheBoxesAppliesAndSelectsThePreset()
    {
        Station s;
        // The blank before 1440 passes the number check, yet it counts when presets are matched,
        // as that compares the text. The negative left is valid too: it is a monitor to the left
        // of the primary one.
        s.type(QStringLiteral("-1920"), QStringLiteral("0"), QStringLiteral(" 1440"), QStringLiteral("900"));
        QVERIFY(s.placement.cmdSeveSize_Click());
        QCOMPARE(s.stored("PlayLeft"), QStringLiteral("-1920"));
        QCOMPARE(s.stored("PlayWidth"), QStringLiteral("1440")); // the reader drops the blank
        QCOMPARE(s.stored("PlayHeight"), QStringLiteral("900"));
        // The caption is placed after the window has its new size; the compared list fixes that
        // order.
        QCOMPARE(s.play.calls, (QStringList{"windowSize", "captionTop"}));
        QVERIFY(!s.frame.unsavedMarked());
        QCOMPARE(s.frame.selectedPreset(), 0); // " 1440" is not "1440"

        // The same size without the blank now matches preset 2.
        s.type(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1440"), QStringLiteral("900"));
        QVERIFY(s.placement.cmdSeveSize_Click());
        QCOMPARE(s.frame.selectedPreset(), 2);

        // Going back to 0 removes the selection left by the previous save, so the last check shows
        // that 2560 by 1440, which is no preset, selects nothing.
        s.frame.selectPreset(0);
        s.type(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2560"), QStringLiteral("1440"));
        QVERIFY(s.placement.cmdSeveSize_Click());
        QCOMPARE(s.frame.selectedPreset(), 0);
    }

    // Each row spoils one box and keeps the other three valid. Zero is refused for the width but
    // accepted for left and top, and a minus sign is refused for the width although the left box
    // may have one.
    void saveRefusesABadBoxBeforeWritingAnything_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("letters in the left box") << QStringList{"1a", "0", "1024", "768"};
        QTest::newRow("letters in the height box") << QStringList{"0", "0", "1024", "abc"};
        QTest::newRow("negative width") << QStringList{"0", "0", "-1024", "768"};
        QTest::newRow("empty top") << QStringList{"0", "", "1024", "768"};
        QTest::newRow("zero width") << QStringList{"0", "0", "0", "768"};
    }
    void saveRefusesABadBoxBeforeWritingAnything()
    {
        QFETCH(QStringList, boxes);
        Station s;
        s.type(boxes[0], boxes[1], boxes[2], boxes[3]);
        QVERIFY(!s.placement.cmdSeveSize_Click());
        QCOMPARE(s.boxes.messages(), QStringList{"输入有误，请重新输入"});
        // All four boxes have to be checked before the first write. With the bad box first in one
        // row and last in another, a save that wrote box by box would leave a file behind.
        QVERIFY(!s.folder.exists(QStringLiteral("【CONTROL】.ini")));
        QVERIFY(s.play.calls.isEmpty());
        QVERIFY(s.frame.unsavedMarked());
    }

    // The primary monitor starts at 0,0 here, so box and desktop coordinates are equal and one
    // rectangle serves for both checks. The second row gives a negative left, which must survive
    // being saved as text.
    void outputToTvTakesTheMonitorSavesAndShowsThere_data()
    {
        QTest::addColumn<QList<QRect>>("others");
        QTest::addColumn<QRect>("boxes");
        QTest::addColumn<QString>("secondLabel");
        QTest::newRow("right") << QList<QRect>{{1920, 0, 1366, 768}} << QRect(1920, 0, 1366, 768)
                               << QStringLiteral("1366*768");
        QTest::newRow("left") << QList<QRect>{{-1920, 0, 1920, 1080}} << QRect(-1920, 0, 1920, 1080)
                              << QStringLiteral("1920*1080");
    }
    void outputToTvTakesTheMonitorSavesAndShowsThere()
    {
        QFETCH(QList<QRect>, others);
        QFETCH(QRect, boxes);
        QFETCH(QString, secondLabel);
        Station s;
        s.screens.others = others;
        s.placement.cmdVideo_out2_Click();
        QCOMPARE(s.frame.boxesRect(), boxes);
        QCOMPARE(s.stored("PlayLeft"), QString::number(boxes.left()));
        QCOMPARE(s.stored("PlayWidth"), QString::number(boxes.width()));
        QCOMPARE(widgetNamed<QLabel>(s.frame, "lblmain_size")->text(), QStringLiteral("1920*1080"));
        QCOMPARE(widgetNamed<QLabel>(s.frame, "lbl_S_size")->text(), secondLabel);
        // Only the last call is checked: the save may log its own calls first, but the window must
        // finish on the second monitor.
        QCOMPARE(s.play.calls.last(), QStringLiteral("showAt"));
        QCOMPARE(s.play.shownAt, boxes);
        // The command leaves the menu on mode 3 and unlocked, as if the mnuReset item had been
        // chosen.
        QCOMPARE(s.menu.mode(), 3);
        QVERIFY(!s.menu.chkLockViewer());
    }

    // Without a second monitor the typed 800 by 600 is still shown, but it is not saved, and the
    // label says that none was found.
    void outputToTvWithoutASecondMonitorSavesNothing()
    {
        Station s;
        s.type(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("800"), QStringLiteral("600"));
        s.placement.cmdVideo_out2_Click();
        QVERIFY(!s.folder.exists(QStringLiteral("【CONTROL】.ini")));
        QCOMPARE(widgetNamed<QLabel>(s.frame, "lbl_S_size")->text(), QStringLiteral("未找到"));
        QCOMPARE(s.play.shownAt, QRect(0, 0, 800, 600));
        QCOMPARE(s.menu.mode(), 3);
    }

    void loadedBoxesShowTheRectangleInForce_data()
    {
        QTest::addColumn<QStringList>("stored"); // height, width, top, left as the loader gives them
        QTest::addColumn<QRect>("boxes");
        QTest::newRow("fresh folder") << QStringList{"0", "0", "0", "0"} << QRect(0, 0, 1024, 768);
        // A missing width discards the whole stored rectangle, not just that value: height 600,
        // top 20 and left 30 give way to 1024 by 768 at 0,0.
        QTest::newRow("no width") << QStringList{"600", "0", "20", "30"} << QRect(0, 0, 1024, 768);
        // In the loader's order this reads height 600, width 800, top 20, left -1920, which
        // becomes the rectangle (-1920, 20, 800, 600).
        QTest::newRow("stored") << QStringList{"600", "800", "20", "-1920"} << QRect(-1920, 20, 800, 600);
    }
    void loadedBoxesShowTheRectangleInForce()
    {
        QFETCH(QStringList, stored);
        QFETCH(QRect, boxes);
        Station s;
        s.placement.loadBoxes(stored[0], stored[1], stored[2], stored[3]);
        QCOMPARE(s.frame.boxesRect(), boxes);
        // Filling in the default must not write it, so a fresh folder stays without a file.
        QVERIFY(!s.folder.exists(QStringLiteral("【CONTROL】.ini")));
    }

    // Mode 3 places the window by the boxes and mode 0 shows it where it is, so each row spoils
    // the rectangle its mode relies on and gives the other one a good value.
    void windowCommandsNeverLoseThePlayWindow_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QRect>("boxes");
        QTest::addColumn<QRect>("window");
        const QRect fine(100, 100, 640, 360);
        QTest::newRow("原始视窗 without a size") << 3 << QRect(0, 0, 0, 0) << fine;
        // The primary monitor covers desktop columns 1280 to 3199. A box left of 1920 becomes 1920
        // + 1280 = 3200, the first column past its right edge.
        QTest::newRow("原始视窗 off every monitor") << 3 << QRect(1920, 0, 800, 600) << fine;
        QTest::newRow("显示视窗 without a size") << 0 << fine << QRect(0, 0, 0, 0);
        // -2200 + 1280 = -920, and 800 columns from there end at -121, short of the second
        // monitor, which starts at 0.
        QTest::newRow("显示视窗 off every monitor") << 0 << fine << QRect(-2200, 0, 800, 600);
    }
    void windowCommandsNeverLoseThePlayWindow()
    {
        QFETCH(int, mode);
        QFETCH(QRect, boxes);
        QFETCH(QRect, window);
        Station s;
        s.screens.primary = QRect(1280, 0, 1920, 1080);
        s.screens.others = {QRect(0, 0, 1280, 1024)};
        s.frame.setBoxes(boxes);
        // The rows give both rectangles relative to the primary monitor; the window needs desktop
        // coordinates, hence the shift by 1280.
        s.play.at = window.translated(1280, 0);
        s.menuItem(mode)->trigger();
        // The fallback is 1024 by 768 in the primary monitor's corner: 1280,0 for the window and
        // 0,0 in the boxes. The boxes change too, so they are marked unsaved, but nothing is
        // written.
        QCOMPARE(s.play.shownAt, QRect(1280, 0, 1024, 768));
        QCOMPARE(s.frame.boxesRect(), QRect(0, 0, 1024, 768));
        QVERIFY(s.frame.unsavedMarked());
        QVERIFY(!s.folder.exists(QStringLiteral("【CONTROL】.ini")));
    }

    void startUpProbeLabelsHidesAndLocks()
    {
        Station s;
        s.screens.primary = QRect(0, 0, 1280, 1024);
        s.screens.others = {QRect(0, 1024, 1920, 1080)};
        // Four different odd values show that the probe only labels the monitors and leaves the
        // boxes alone, unlike the command for the second monitor.
        s.type(QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"));
        // The menu starts locked, so another mode is chosen first; otherwise the lock checked at
        // the end would prove nothing about main_size.
        s.menu.checkVideoMenu(0);
        s.placement.main_size();
        QCOMPARE(widgetNamed<QLabel>(s.frame, "lblmain_size")->text(), QStringLiteral("1280*1024"));
        QCOMPARE(widgetNamed<QLabel>(s.frame, "lbl_S_size")->text(), QStringLiteral("1920*1080"));
        QCOMPARE(s.frame.boxesRect(), QRect(5, 6, 7, 8));
        QCOMPARE(s.play.calls, QStringList{"hide"});
        QVERIFY(s.menu.chkLockViewer());
    }

    void resetAppliesUnsavedBoxesInDesktopCoordinates()
    {
        Station s;
        s.screens.primary = QRect(1280, 0, 1920, 1080);
        s.screens.others = {QRect(0, 0, 1280, 1024)};
        s.type(QStringLiteral("-1280"), QStringLiteral("0"), QStringLiteral("800"), QStringLiteral("600"));
        s.placement.mnuReset_Click();
        // Left -1280 in the box plus the primary monitor's 1280 gives desktop 0, the corner of the
        // second monitor. The rectangle comes straight from the boxes, as no file exists.
        QCOMPARE(s.play.shownAt, QRect(0, 0, 800, 600));
        QVERIFY(!s.folder.exists(QStringLiteral("【CONTROL】.ini")));
        QCOMPARE(s.menu.mode(), 3);
    }

    void windowMenuChecksOneItemAndLocksOnlyInMode4()
    {
        Station s;
        QVERIFY(s.menu.chkLockViewer()); // every start is locked
        QSignalSpy returned(&s.placement, &PlayWindowPlacement::returnToConsoleRequested);
        s.menuItem(1)->trigger();
        QCOMPARE(s.play.calls, QStringList{"hide"});
        // The fake window lies inside the primary monitor, so mode 0 logs a plain "show" instead
        // of moving it with showAt.
        s.menuItem(0)->trigger();
        // Triggered from the tray menu, yet the window menu must follow: both lists show the same
        // mode. Mode 2 emits the signal and makes no call on the play window.
        s.menu.trayItems()[2]->trigger();
        QCOMPARE(returned.count(), 1);
        QCOMPARE(s.play.calls, (QStringList{"hide", "show"}));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(s.menuItem(i)->isChecked(), i == 2);
            QCOMPARE(s.menu.trayItems()[i]->isChecked(), i == 2);
        }
        QVERIFY(!s.menu.chkLockViewer());
        s.menu.trayItems()[4]->trigger();
        QVERIFY(s.menu.chkLockViewer());
        // A mode outside 0 to 4 is ignored, so mode 4 stays chosen.
        s.menu.checkVideoMenu(7);
        QCOMPARE(s.menu.mode(), 4);
        QCOMPARE(s.menu.trayItems()[0]->objectName(), QStringLiteral("mnuShowVideo_R"));
    }

    void logoOptionRefusesAPositionBeyondTheWindow()
    {
        Station s;
        FakeOverlayLogo logo;
        FakeLogoControls controls;
        LogoOption option(controls, s.frame, logo);
        Class1 ini;
        // Naming the file does not create it, so the later check that no file exists still holds
        // after a refusal.
        ini.SpecifyIni(s.folder.file(QStringLiteral("【CONTROL】.ini")));

        controls.top = QStringLiteral("800");
        controls.ticked = true;
        option.chkLogo_MouseUp();
        QCOMPARE(s.boxes.messages(), QStringList{"超出范围或不是数字，请重新输入"});
        // A refusal takes the tick back, so the box never claims a logo that is not shown.
        QVERIFY(!controls.ticked);
        QVERIFY(!logo.shown);
        QVERIFY(!s.folder.exists(QStringLiteral("【CONTROL】.ini")));

        // The limit is inclusive: a top of 768 is accepted where 800 was refused.
        controls.top = QStringLiteral("768");
        controls.left = QStringLiteral("20");
        controls.ticked = true;
        option.chkLogo_MouseUp();
        QVERIFY(logo.shown);
        // Left is x and top is y, the reverse of the order in which the boxes are filled above.
        QCOMPARE(logo.place, QPoint(20, 768));
        QVERIFY(controls.locked);
        QCOMPARE(ini.ReadString(QStringLiteral("LOGO顶边"), QStringLiteral("LOGOTop")), QStringLiteral("768"));
        QCOMPARE(ini.ReadString(QStringLiteral("LOGO左边"), QStringLiteral("LOGOLeft")), QStringLiteral("20"));
        QCOMPARE(ini.ReadString(QStringLiteral("复选控制"), QStringLiteral("台标LOGO")), QStringLiteral("1"));

        // Switching off always works, even after the window was made smaller.
        widgetNamed<QLineEdit>(s.frame, "txtPlayHeight")->setText(QStringLiteral("600"));
        // The top box still holds 768, which is now past the height of 600. A range check made on
        // switching off would refuse and leave the logo on screen.
        controls.ticked = false;
        option.chkLogo_MouseUp();
        QVERIFY(!logo.shown);
        QVERIFY(!controls.locked);
        QCOMPARE(ini.ReadString(QStringLiteral("复选控制"), QStringLiteral("台标LOGO")), QStringLiteral("0"));
    }
};

// Widgets need a QApplication, which this macro creates. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PlayWindowPlacementTest)
#include "playwindowplacement_test.moc"
