/*
 * Drives the caption window, its runner and the overlay together, the way an operator and the
 * timers would. Widgets and timers are reached by object name, timer slots are called directly,
 * and the fake clock moves only when set, so no test waits for real time. Dialogs are answered
 * from a script. Results are read from the overlay's labels, the messages asked and the ini files
 * in a temporary program folder, which must exist before anything is loaded.
 */
#include "captions/captionrunner.h"
#include "captions/captiontop.h"
#include "captions/frmmovefont.h"
#include "fakes/fakecaptionconsole.h"
#include "fakes/fakeclock.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "playback/frmtopmost.h"
#include "platform/programfolder.h"
#include "platform/textcodec.h"
#include "station/overlaycaptions.h"
#include "store/class1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {
// A caption window with its runner over an overlay of 800 x 600.
struct CaptionParts {
    // The fixed size gives the positions below their numbers: a caption that starts at the right
    // edge has x = 800.
    CaptionParts() { overlay.resize(800, 600); }

    template<typename T>
    T *widget(const char *name) const
    {
        return widgetNamed<T>(window, name);
    }
    // Timers are looked up in the runner, while the controls are looked up in the window.
    QTimer *timer(const char *name) const { return widgetNamed<QTimer>(runner, name); }
    QComboBox *box(const char *name) const { return widget<QComboBox>(name); }
    QPushButton *saveButton() const { return widget<QPushButton>("cmdScrollSave"); }
    QTableWidget *grid() const { return widget<QTableWidget>("MSHFGfont"); }
    QPlainTextEdit *textBox() const { return widget<QPlainTextEdit>("txtFont"); }
    QLabel *label(const char *name) const { return widget<QLabel>(name); }
    QRadioButton *modeOption(int mode) const
    {
        return widgetNamed<QRadioButton>(window, QStringLiteral("OptScrollMode%1").arg(mode).toLatin1().constData());
    }
    const QLabel *overlayLabel(const char *name) const { return widgetNamed<QLabel>(overlay, name); }
    const QLabel *caption() const { return overlayLabel("lblScrollText"); }

    // The order of these members matters: each is handed references to ones above it, so moving
    // one up would give a constructor an object that does not exist yet. Destruction runs the
    // other way, the window first.
    FrmTopMost overlay;
    OverlayCaptions captions{overlay};
    FakeCaptionConsole console;
    CaptionRunner runner{captions, console};
    frmMoveFont window{runner, captions, console};
};

// A loaded caption window in a program folder with the files given.
struct CaptionFixture : CaptionParts {
    // The base class builds window and runner before folder, boxes and clock exist, so their
    // constructors must not need files, dialogs or the time. The load stands in the body, where
    // all of these are in place.
    explicit CaptionFixture(const QByteArray &control = {}, const QByteArray &scroll = {})
    {
        // Empty content writes no file at all, so the load then meets a missing file and not an
        // empty one.
        if (!control.isEmpty())
            folder.writeBytes(QStringLiteral("【CONTROL】.ini"), control);
        if (!scroll.isEmpty())
            folder.writeBytes(QStringLiteral("【SCROLL】.ini"), scroll);
        window.Form_Load();
    }

    QString file(const char *name) const { return TextCodec::decode(folder.readBytes(QString::fromUtf8(name))); }
    QStringList rowTexts() const { return window.captionTexts(); }

    // Members of the derived struct go before its base, so window and runner are destroyed after
    // the folder, the dialogs and the clock are gone.
    TempProgramFolder folder;
    ScriptedDialogs boxes;
    FakeClock clock{QDateTime(QDate(2026, 5, 4), QTime(8, 0, 0))};
};

QByteArray gbk(const QString &text)
{
    return TextCodec::encode(text);
}

// Stored out of time order, 10:00, 08:00, 09:00, so that sorting shows as 甲, 乙, 丙; the one at
// 09:00 is switched off, so that leaving it out shows too.
QByteArray threeCaptions()
{
    return gbk(QStringLiteral("[Scroll1]\r\ncontent=丙\r\nstartTime=10:00:00\r\nendTime=10:10:00\r\nswicth=开\r\n"
                              "[Scroll2]\r\ncontent=甲\r\nstartTime=08:00:00\r\nendTime=08:10:00\r\nswicth=开\r\n"
                              "[Scroll3]\r\ncontent=乙\r\nstartTime=09:00:00\r\nendTime=09:10:00\r\nswicth=关\r\n"));
}

// Turns the captions on, since with 滚动文字=0 the load starts none. The keys in zmSet land in
// [ZM_SET] and have to bring their own line ends.
QByteArray control(const QString &zmSet)
{
    return gbk(QStringLiteral("[复选控制]\r\n滚动文字=1\r\n[ZM_SET]\r\n") + zmSet);
}
} // namespace

class FrmMoveFontTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captionTopRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("outOfRange");
        QTest::newRow("zero") << QStringLiteral("0") << 0 << false;
        QTest::newRow("highest") << QStringLiteral("4096") << 4096 << false;
        // A value outside 0 to 4096 becomes 50 on either side, not the nearer limit. Text without
        // a number counts as 0 and is in range.
        QTest::newRow("above") << QStringLiteral("4097") << 50 << true;
        QTest::newRow("below") << QStringLiteral("-1") << 50 << true;
        QTest::newRow("leading number") << QStringLiteral("120px") << 120 << false;
        QTest::newRow("no number") << QStringLiteral("abc") << 0 << false;
    }

    void captionTopRange()
    {
        QFETCH(QString, text);
        QFETCH(int, top);
        QFETCH(bool, outOfRange);
        const CaptionTop checked = checkCaptionTop(text);
        QCOMPARE(checked.top, top);
        QCOMPARE(checked.outOfRange, outOfRange);
    }

    void loadFillsTheTopListAndStartsThePreview()
    {
        TempProgramFolder folder;
        CaptionParts parts;
        parts.window.Form_Load();
        // Entry 409 being 4090 fits steps of ten from 0. The highest valid top, 4096, is not in
        // the list and can only be typed.
        QCOMPARE(parts.box("cboTop")->count(), 410);
        QCOMPARE(parts.box("cboTop")->itemText(409), QStringLiteral("4090"));
        // No stored Y: the top is 0.
        QCOMPARE(parts.box("cboTop")->currentText(), QStringLiteral("0"));
        QVERIFY(parts.timer("tmrPreview")->isActive());
        // Loading must not show the window: the captions can run without it being opened.
        QVERIFY(!parts.window.isVisible());
    }

    void typedTopOutsideTheRangeBecomesFiftyWithAMessage()
    {
        CaptionFixture f;
        // setEditText goes through the same change signal as typing. The box is then corrected to
        // 50, and that second change must not bring up another message.
        f.box("cboTop")->setEditText(QStringLiteral("4097"));
        QCOMPARE(f.box("cboTop")->currentText(), QStringLiteral("50"));
        QCOMPARE(f.boxes.messages(), QStringList{QStringLiteral("数值超出")});
        QCOMPARE(f.caption()->y(), 50);
        f.box("cboTop")->setEditText(QStringLiteral("4096"));
        // The overlay is only 600 high: the range of the top does not depend on the size of the
        // play window.
        QCOMPARE(f.caption()->y(), 4096);
        // The play window fitted: the caption goes back to the box's top.
        f.overlay.moveCaption(QPoint(10, 7));
        f.window.placeCaptionAtTop();
        // x stays at the 10 set by moveCaption; only the height comes from the box.
        QCOMPARE(f.caption()->pos(), QPoint(10, 4096));
    }

    void playScrollBringsBackTheStoredSwitch()
    {
        TempProgramFolder folder;
        folder.writeBytes(QStringLiteral("【CONTROL】.ini"), "[\xb8\xb4\xd1\xa1\xbf\xd8\xd6\xc6]\r\n"
                                                             "\xb9\xf6\xb6\xaf\xce\xc4\xd7\xd6=1\r\n");
        CaptionParts parts;
        // Form_Load was not called, so playScroll has to fetch the switch from the file by itself.
        parts.runner.playScroll();
        QCOMPARE(parts.console.box, 1);
    }

    void stopSwitchesTheCaptionTimersOff()
    {
        TempProgramFolder folder;
        CaptionParts parts;
        // Started by hand, because without a load none of them would need to be running and the
        // stop would prove nothing.
        for (const char *name : {"tmrScroll", "tmrScrollCheck", "tmrOrder"})
            parts.timer(name)->start();
        parts.runner.cmdSRstop_Click();
        for (const char *name : {"tmrScroll", "tmrScrollCheck", "tmrOrder"})
            QVERIFY2(!parts.timer(name)->isActive(), name);
    }

    void previewTickLetsLogoAndClockGiveWayToTheCaption()
    {
        TempProgramFolder folder;
        CaptionParts parts;
        FrmTopMost &overlay = parts.overlay;
        parts.console.logo = true;
        overlay.setCaptionText(QStringLiteral("Caption"));
        overlay.moveCaption(QPoint(10, 300));
        // The band spans the full width of the overlay at the caption's height, whatever the
        // caption's x. It is measured after the text is set, since the caption's rectangle may
        // depend on it.
        const QRect band(0, 300, 800, overlay.captionRect().height());

        // Unticked: logo and clock follow the console's options.
        overlay.setCaptionVisible(true);
        parts.runner.tmrPreview_Timer();
        // isHidden gives the label's own state, whether or not the overlay is on screen; isVisible
        // would also depend on the overlay.
        QVERIFY(!parts.overlayLabel("imgLogo")->isHidden());
        QVERIFY(parts.overlayLabel("lblTime")->isHidden());
        QCOMPARE(parts.overlayLabel("lbl_zm_BackColor")->geometry(), band);
        QVERIFY(!parts.overlayLabel("lbl_zm_BackColor")->isHidden());
        QCOMPARE(parts.label("lblDemo")->text(), QStringLiteral("Caption"));

        // Ticked: both show exactly while no caption shows.
        parts.widget<QCheckBox>("chkNoLogoTime")->setChecked(true);
        parts.runner.tmrPreview_Timer();
        QVERIFY(parts.overlayLabel("imgLogo")->isHidden());
        QVERIFY(parts.overlayLabel("lblTime")->isHidden());
        overlay.setCaptionVisible(false);
        parts.runner.tmrPreview_Timer();
        QVERIFY(!parts.overlayLabel("imgLogo")->isHidden());
        // The clock was hidden under the console's options above and shows now: a ticked box sets
        // those options aside.
        QVERIFY(!parts.overlayLabel("lblTime")->isHidden());
        QVERIFY(parts.overlayLabel("lbl_zm_BackColor")->isHidden());

        parts.runner.cmdSRstop_Click();
        QVERIFY(parts.caption()->text().isEmpty());
    }

    void saveWritesTheStyleKeysInOrderAndTheListSortedInTimedMode()
    {
        CaptionFixture f({}, threeCaptions());
        f.widget<QCheckBox>("chkNoLogoTime")->setChecked(true);
        f.box("cboTop")->setEditText(QStringLiteral("120"));
        // Either change above is unsaved, which is what enables the button; the save disables it
        // again.
        QVERIFY(f.saveButton()->isEnabled());
        f.window.cmdScrollSave_Click();
        QVERIFY(!f.saveButton()->isEnabled());
        // No test step sets MOVE, JUMP or the colour, so these are the window's defaults. The
        // blank in "Manner= 0" is part of the stored form and is compared too.
        QVERIFY(f.file("【CONTROL】.ini")
                    .endsWith(QStringLiteral("[ZM_SET]\r\nZM_BackColor=-2147483641\r\nNoLogoTime=1\r\n"
                                             "show_ZM_Backcolor=0\r\nMOVE=20\r\nJUMP=300\r\nY=120\r\n"
                                             "Manner= 0\r\ntitleChangeTime=0\r\n")));
        QCOMPARE(f.caption()->y(), 120);
        const QString list = f.file("【SCROLL】.ini");
        // The file held 丙, 甲, 乙; the save in timed mode writes them by start time, and the section
        // numbers follow the new order.
        QVERIFY(list.indexOf(QStringLiteral("甲")) < list.indexOf(QStringLiteral("乙")));
        QVERIFY(list.indexOf(QStringLiteral("乙")) < list.indexOf(QStringLiteral("丙")));
        QVERIFY(list.startsWith(QStringLiteral("[Scroll1]\r\ncontent=甲\r\nstartTime=08:00:00\r\n")));
    }

    void loadAppliesTheStoredStyleAndClampsAStoredTopWithoutABox()
    {
        CaptionFixture f(control(QStringLiteral("MOVE=5\r\nJUMP=20\r\nY=5000\r\nManner= 1\r\n"
                                                "titleChangeTime=3\r\nshow_ZM_Backcolor=1\r\nZM_BackColor=255\r\n")),
                         threeCaptions());
        QCOMPARE(f.box("cboCrollLeftMove")->currentText(), QStringLiteral("5"));
        QCOMPARE(f.box("cboTurner")->currentText(), QStringLiteral("20"));
        // A stored 5000 is cut to the limit 4096, unlike a typed value, which becomes 50. Nobody
        // may be there to answer a box during a load, so the only trace is one log line that names
        // the value.
        QCOMPARE(f.box("cboTop")->currentText(), QStringLiteral("4096"));
        QCOMPARE(f.window.mode(), CaptionMode::Loop);
        QCOMPARE(f.window.bandColour(), 255);
        // The stored 255 has red in its lowest byte, hence pure red on the overlay.
        QCOMPARE(f.overlayLabel("lbl_zm_BackColor")->palette().color(QPalette::Window), QColor(255, 0, 0));
        QVERIFY(f.boxes.asked.isEmpty());
        QCOMPARE(f.console.logged.size(), 1);
        QVERIFY(f.console.logged[0].contains(QStringLiteral("5000")));
        QVERIFY(!f.saveButton()->isEnabled());
        // Loop mode is running: item 1 from the right edge, moved by MOVE at JUMP.
        QCOMPARE(f.timer("tmrScroll")->interval(), 20);
        QCOMPARE(f.caption()->text(), QStringLiteral("丙"));
        QCOMPARE(f.caption()->x(), 800);
        f.runner.tmrScroll_Timer();
        // One tick moves the caption left by MOVE: 800 - 5 = 795.
        QCOMPARE(f.caption()->x(), 795);
    }

    void styleControlsKeepTheirRanges()
    {
        CaptionFixture f;
        QComboBox *switchTime = f.box("cboSC_ChangeTime");
        switchTime->setCurrentIndex(0);
        // With no file stored the mode is timed, where a switch time means nothing, so the choice
        // is set back to 5 and explained.
        f.window.cboSC_ChangeTime_Click();
        QCOMPARE(switchTime->currentText(), QStringLiteral("5"));
        QCOMPARE(f.boxes.messages(), QStringList{QStringLiteral("仅循环播放才有效")});
        QVERIFY(!switchTime->isEnabled()); // timed mode

        f.modeOption(1)->click();
        QVERIFY(switchTime->isEnabled());
        // Going back to timed mode asks about sorting, because that mode works by start times.
        f.modeOption(0)->click();
        QCOMPARE(f.boxes.asked.last().text, QStringLiteral("是否按开始时间排序"));
    }

    void addingFillsTheTemplateRowThenAppendsAndAsksAboutDuplicates()
    {
        CaptionFixture f;
        // An empty list still shows one empty row, which the first caption fills instead of adding
        // a second.
        QCOMPARE(f.grid()->rowCount(), 1);
        // The empty text meets the empty template row first.
        f.boxes.answerYesNo(DialogService::Yes);
        // The duplicate question comes before the check for empty text. Without the scripted Yes
        // the answer would be No, and the second message would not be reached.
        f.window.cmdScrollAdd_Click();
        QCOMPARE(f.boxes.asked[0].text, QStringLiteral("该字幕已存在,是否真的添加相同的字幕！"));
        QCOMPARE(f.boxes.messages(), QStringList{QStringLiteral("字幕内容不能为空")});

        f.textBox()->setPlainText(QStringLiteral("Welcome"));
        f.window.cmdScrollAdd_Click();
        QCOMPARE(f.rowTexts(), QStringList{QStringLiteral("Welcome")});
        QCOMPARE(f.label("Label10")->text(), QStringLiteral("已新建字幕，并且已自动按时间排序在列表中"));

        f.textBox()->setPlainText(QStringLiteral("Welcome"));
        f.window.cmdScrollAdd_Click(); // unscripted: No
        QCOMPARE(f.rowTexts().size(), 1);
        f.textBox()->setPlainText(QStringLiteral("welcome"));
        f.window.cmdScrollAdd_Click();
        // The comparison respects case: "welcome" is no duplicate of "Welcome", so it is added
        // although no Yes was scripted.
        QCOMPARE(f.rowTexts().size(), 2);
        // Adding writes the list file by itself; the save button was not pressed.
        QVERIFY(f.file("【SCROLL】.ini").contains(QStringLiteral("[Scroll2]\r\ncontent=welcome\r\n")));
    }

    void editingRefusesATooLongTextAndStoresAFittingOne()
    {
        CaptionFixture f({}, threeCaptions());
        f.grid()->setCurrentCell(2, 1);
        f.window.MSHFGfont_DblClick();
        // The grid is locked while a row is edited, so the selection cannot move away from the row
        // the change belongs to.
        QVERIFY(!f.grid()->isEnabled());
        f.textBox()->setPlainText(QString(128, QChar(0x4e2d)));
        QVERIFY(!f.label("Label8")->isHidden());
        f.window.cmdChange_Click();
        QCOMPARE(f.boxes.messages(), QStringList{QStringLiteral("字幕长度超出范围，请重新编辑内容！")});
        // After a refusal the edit stays open, so the text can be shortened and tried again.
        QVERIFY(f.widget<QPushButton>("cmdChange")->isEnabled());

        // 127 characters of two bytes and one of a single byte make 255, the most that fits; the
        // 128 before made 256.
        f.textBox()->setPlainText(QString(127, QChar(0x4e2d)) + QLatin1Char('a'));
        f.window.cmdChange_Click();
        QVERIFY(f.grid()->isEnabled());
        // Row index 2 is reported as caption 3, counted from one.
        QCOMPARE(f.label("Label10")->text(), QStringLiteral("已编辑第3条字幕，并且已自动按时间排序在列表中"));
        QVERIFY(f.rowTexts().contains(QString(127, QChar(0x4e2d)) + QLatin1Char('a')));
    }

    void deleteRemovesTheSelectedRowAfterAnUnsavedSort()
    {
        CaptionFixture f({}, threeCaptions());
        f.boxes.answerYesNo(DialogService::Yes);
        f.window.TimeQueryZM();
        QCOMPARE(f.rowTexts(), (QStringList{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")}));
        // The sort changed the grid but not the file, whose first section is still 丙. Deleting by
        // row position in the file would remove the wrong caption.
        f.grid()->setCurrentCell(0, 1); // 甲, section 2 of the file
        f.window.cmdScrollDel_Click();
        QVERIFY(!f.file("【SCROLL】.ini").contains(QStringLiteral("甲")));
        QCOMPARE(f.rowTexts(), (QStringList{QStringLiteral("乙"), QStringLiteral("丙")}));

        // The last caption cannot be deleted.
        f.grid()->setCurrentCell(0, 1);
        // Removes 乙 and leaves 丙 alone, so the next attempt meets the last row and has to leave
        // it.
        f.window.cmdScrollDel_Click();
        f.grid()->setCurrentCell(0, 1);
        f.window.cmdScrollDel_Click();
        QCOMPARE(f.rowTexts().size(), 1);
    }

    void captionTextStaysOneLine()
    {
        CaptionFixture f;
        QPlainTextEdit *text = f.textBox();
        text->setPlainText(QStringLiteral("第一行\n第二行\t完"));
        QCOMPARE(text->toPlainText(), QStringLiteral("第一行第二行完"));
        text->setFocus();
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(text->toPlainText(), QStringLiteral("第一行第二行完"));
        // Exactly one message: the pressed key is refused with a notice, while the line break and
        // tab set above were dropped silently.
        QCOMPARE(f.boxes.messages(), QStringList{QStringLiteral("不允许输入回车键")});
    }

    void timedCaptionsSwitchedOnAfterStartShowAtTheirMinutes()
    {
        CaptionFixture f(gbk(QStringLiteral("[复选控制]\r\n滚动文字=0\r\n")), threeCaptions());
        QVERIFY(f.runner.timedItems().isEmpty());
        // The operator ticks 字幕任务: the option stores it, then starts the captions.
        Class1 ini;
        ini.SpecifyIni(programFile(QStringLiteral("【CONTROL】.ini")));
        QVERIFY(ini.WriteString(QStringLiteral("复选控制"), QStringLiteral("滚动文字"), QStringLiteral("1")));
        f.runner.playScroll();
        QCOMPARE(f.runner.timedItems().size(), 2); // 乙 is switched off
        QVERIFY(f.timer("tmrScrollCheck")->isActive());
        // Starting the timed check shows nothing yet; a caption appears only when a check finds
        // its minute.
        QVERIFY(f.caption()->isHidden());

        f.clock.set(QDateTime(QDate(2026, 5, 4), QTime(8, 0, 4)));
        f.runner.tmrScrollCheck_Timer();
        QVERIFY(!f.caption()->isHidden());
        QCOMPARE(f.caption()->text(), QStringLiteral("甲"));
        // Four seconds into the end minute of 甲, and the clock jumped there from 08:00:04, so a
        // single check has to find the end ten minutes on.
        f.clock.set(QDateTime(QDate(2026, 5, 4), QTime(8, 10, 4)));
        f.runner.tmrScrollCheck_Timer();
        QVERIFY(f.caption()->isHidden());
    }

    void switchingFromTimedToLoopDropsThePendingEnd()
    {
        // No Manner key is stored, which leaves the window in timed mode.
        CaptionFixture f(control(QString()), threeCaptions());
        f.clock.set(QDateTime(QDate(2026, 5, 4), QTime(8, 0, 4)));
        f.runner.tmrScrollCheck_Timer();
        QVERIFY(f.runner.timedCheck().timedCaptionOn);
        f.modeOption(1)->click();
        // Choosing the option is not enough; the save is what applies the new mode to the runner.
        f.window.cmdScrollSave_Click();
        QVERIFY(!f.runner.timedCheck().timedCaptionOn);
        f.clock.set(QDateTime(QDate(2026, 5, 4), QTime(8, 10, 4)));
        f.runner.tmrScrollCheck_Timer();
        // A kept end time of 08:10 would hide the loop's caption at this tick.
        QVERIFY(!f.caption()->isHidden());
    }

    void chosenFontIsStoredAtOnceAndComesBackAtTheNextLoad()
    {
        CaptionFixture f;
        const FontChoice chosen{QStringLiteral("宋体"), 30, true, true, false, false, 0x00FF00};
        f.boxes.answerFont(chosen);
        f.window.cmdCabelColor_Click();
        // The font is in the file already, yet the button is enabled, as for any other change.
        QVERIFY(f.saveButton()->isEnabled());
        QCOMPARE(f.caption()->font().pointSizeF(), 30.0);
        QCOMPARE(f.caption()->font().family(), QStringLiteral("宋体"));
        // Masked, because the style strategy may hold other flags beside this one.
        QCOMPARE(f.caption()->font().styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
        QVERIFY(f.file("【CONTROL】.ini").contains(QStringLiteral("Name=宋体\r\nSize=30\r\nBold=True\r\n")));

        // A second set of parts over the same folder stands for the next start. A CaptionFixture
        // would bring a new, empty folder and lose the stored font.
        CaptionParts again;
        again.window.Form_Load();
        QCOMPARE(again.caption()->font().pointSizeF(), 30.0);
        QCOMPARE(again.caption()->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(again.label("lblDemo")->font().pointSizeF(), 30.0);
    }

    void aLongCaptionInABigFontLeavesTheWindowItsSize()
    {
        CaptionFixture f(control(QStringLiteral("Manner= 1\r\n")),
                         gbk(QStringLiteral("[Scroll1]\r\ncontent=") + QString(40, QChar(u'澜')) +
                             QStringLiteral("\r\nstartTime=08:00:00\r\nendTime=09:00:00\r\nswicth=开\r\n")));
        f.window.show();
        // At 105 points, 40 full-width characters need far more than the 681 pixels of the window.
        f.boxes.answerFont({QStringLiteral("宋体"), 105, false, false, false, false, 0x0000FF});
        f.window.cmdCabelColor_Click();
        f.runner.tmrPreview_Timer();
        // Lets the posted layout requests run; a window that grows does so only then, and the size
        // check below would miss it.
        QCoreApplication::processEvents();
        QLabel *demo = f.label("lblDemo");
        QCOMPARE(demo->text(), QString(40, QChar(u'澜')));
        QVERIFY(demo->width() > 681);
        QCOMPARE(f.window.size(), QSize(681, 697));
        // The minimum width is checked as well, since a larger one would force the window wider at
        // a later layout.
        QVERIFY(f.window.minimumWidth() <= 681);
    }

    void closingWithUnsavedChangesAsksAndNoKeepsThemUnsaved()
    {
        CaptionFixture f;
        f.window.show();
        f.box("cboTop")->setEditText(QStringLiteral("200"));
        // No answer is scripted, so the question gets No: the window still closes, and the change
        // counts as settled, with the button off and no file written.
        f.window.close();
        QVERIFY(f.window.isHidden());
        QCOMPARE(f.boxes.asked.last().text, QStringLiteral("设置有改动过，是否保存应用"));
        QVERIFY(!f.saveButton()->isEnabled());
        QVERIFY(!f.folder.exists(QStringLiteral("【CONTROL】.ini")));
        // Unsaved, the top acts at once.
        QCOMPARE(f.caption()->y(), 200);
    }
};

// Unlike a test without a GUI, this one creates widgets and so needs the full application and a
// platform plugin.
QTEST_MAIN(FrmMoveFontTest)
#include "frmmovefont_test.moc"
