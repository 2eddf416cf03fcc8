#include "captions/captiontop.h"
#include "captions/frmmovefont.h"
#include "fakes/fakeclock.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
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
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
// A loaded caption window over an overlay, with the console's 字幕任务 box.
struct CaptionFixture {
    explicit CaptionFixture(const QByteArray &control = {}, const QByteArray &scroll = {})
    {
        if (!control.isEmpty())
            folder.writeBytes(QStringLiteral("【CONTROL】.ini"), control);
        if (!scroll.isEmpty())
            folder.writeBytes(QStringLiteral("【SCROLL】.ini"), scroll);
        overlay.resize(800, 600);
        window.overlay = &captions;
        window.scrollOpenOn = [this] { return captionsOn; };
        window.setScrollOpenBox = [this](int value) { captionsOn = value == 1; };
        window.log = [this](const QString &line) { logged.append(line); };
        window.Form_Load();
    }

    QLabel *caption() const { return overlay.lblScrollText(); }
    QString file(const char *name) const { return TextCodec::decode(folder.readBytes(QString::fromUtf8(name))); }
    QStringList rowTexts() const { return window.captionTexts(); }

    TempProgramFolder folder;
    ScriptedDialogs boxes;
    FakeClock clock{QDateTime(QDate(2026, 5, 4), QTime(8, 0, 0))};
    FrmTopMost overlay;
    OverlayCaptions captions{overlay};
    frmMoveFont window;
    bool captionsOn = true;
    QStringList logged;
};

QByteArray gbk(const QString &text)
{
    return TextCodec::encode(text);
}

QByteArray threeCaptions()
{
    return gbk(QStringLiteral("[Scroll1]\r\ncontent=丙\r\nstartTime=10:00:00\r\nendTime=10:10:00\r\nswicth=开\r\n"
                              "[Scroll2]\r\ncontent=甲\r\nstartTime=08:00:00\r\nendTime=08:10:00\r\nswicth=开\r\n"
                              "[Scroll3]\r\ncontent=乙\r\nstartTime=09:00:00\r\nendTime=09:10:00\r\nswicth=关\r\n"));
}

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
        frmMoveFont window;
        window.Form_Load();
        QCOMPARE(window.cboTop->count(), 410);
        QCOMPARE(window.cboTop->itemText(409), QStringLiteral("4090"));
        // No stored Y: the top is 0.
        QCOMPARE(window.cboTop->currentText(), QStringLiteral("0"));
        QVERIFY(window.tmrPreview->isActive());
        QVERIFY(!window.isVisible());
    }

    void typedTopOutsideTheRangeBecomesFiftyWithAMessage()
    {
        TempProgramFolder folder;
        ScriptedDialogs boxes;
        frmMoveFont window;
        window.Form_Load();
        QSignalSpy tops(&window, &frmMoveFont::captionTopChanged);
        window.cboTop->setEditText(QStringLiteral("4097"));
        QCOMPARE(window.cboTop->currentText(), QStringLiteral("50"));
        QCOMPARE(boxes.messages(), QStringList{QStringLiteral("数值超出")});
        QCOMPARE(tops.size(), 1);
        QCOMPARE(tops[0][0].toInt(), 50);
        window.cboTop->setEditText(QStringLiteral("4096"));
        QCOMPARE(tops.last()[0].toInt(), 4096);
    }

    void playScrollBringsBackTheStoredSwitch()
    {
        TempProgramFolder folder;
        folder.writeBytes(QStringLiteral("【CONTROL】.ini"), "[\xb8\xb4\xd1\xa1\xbf\xd8\xd6\xc6]\r\n"
                                                               "\xb9\xf6\xb6\xaf\xce\xc4\xd7\xd6=1\r\n");
        frmMoveFont window;
        int box = -1;
        window.setScrollOpenBox = [&](int value) { box = value; };
        window.playScroll();
        QCOMPARE(box, 1);
    }

    void stopSwitchesTheCaptionTimersOff()
    {
        TempProgramFolder folder;
        frmMoveFont window;
        window.tmrScroll->start();
        window.tmrScrollCheck->start();
        window.tmrOrder->start();
        window.cmdSRstop_Click();
        QVERIFY(!window.tmrScroll->isActive() && !window.tmrScrollCheck->isActive() && !window.tmrOrder->isActive());
    }

    void previewTickLetsLogoAndClockGiveWayToTheCaption()
    {
        TempProgramFolder folder;
        FrmTopMost overlay;
        overlay.resize(800, 600);
        OverlayCaptions captions(overlay);
        frmMoveFont window;
        window.overlay = &captions;
        bool logo = true, clock = false;
        window.logoOn = [&logo] { return logo; };
        window.clockOn = [&clock] { return clock; };
        QLabel *caption = overlay.lblScrollText();
        caption->setGeometry(10, 300, 200, 40);

        // Unticked: logo and clock follow the console's options.
        caption->setVisible(true);
        window.tmrPreview_Timer();
        QVERIFY(!overlay.imgLogo()->isHidden());
        QVERIFY(overlay.lblTime()->isHidden());
        QCOMPARE(overlay.lbl_zm_BackColor()->geometry(), QRect(0, 300, 800, 40));
        QVERIFY(!overlay.lbl_zm_BackColor()->isHidden());

        // Ticked: both show exactly while no caption shows.
        window.chkNoLogoTime->setChecked(true);
        window.tmrPreview_Timer();
        QVERIFY(overlay.imgLogo()->isHidden());
        QVERIFY(overlay.lblTime()->isHidden());
        caption->setVisible(false);
        window.tmrPreview_Timer();
        QVERIFY(!overlay.imgLogo()->isHidden());
        QVERIFY(!overlay.lblTime()->isHidden());
        QVERIFY(overlay.lbl_zm_BackColor()->isHidden());

        window.cmdSRstop_Click();
        QVERIFY(caption->text().isEmpty());
    }

    void saveWritesTheStyleKeysInOrderAndTheListSortedInTimedMode()
    {
        CaptionFixture f({}, threeCaptions());
        f.window.chkNoLogoTime->setChecked(true);
        f.window.cboTop->setEditText(QStringLiteral("120"));
        QVERIFY(f.window.cmdScrollSave->isEnabled());
        f.window.cmdScrollSave_Click();
        QVERIFY(!f.window.cmdScrollSave->isEnabled());
        QVERIFY(f.file("【CONTROL】.ini")
                    .endsWith(QStringLiteral("[ZM_SET]\r\nZM_BackColor=-2147483641\r\nNoLogoTime=1\r\n"
                                             "show_ZM_Backcolor=0\r\nMOVE=20\r\nJUMP=300\r\nY=120\r\n"
                                             "Manner= 0\r\ntitleChangeTime=0\r\n")));
        QCOMPARE(f.caption()->y(), 120);
        const QString list = f.file("【SCROLL】.ini");
        QVERIFY(list.indexOf(QStringLiteral("甲")) < list.indexOf(QStringLiteral("乙")));
        QVERIFY(list.indexOf(QStringLiteral("乙")) < list.indexOf(QStringLiteral("丙")));
        QVERIFY(list.startsWith(QStringLiteral("[Scroll1]\r\ncontent=甲\r\nstartTime=08:00:00\r\n")));
    }

    void loadAppliesTheStoredStyleAndClampsAStoredTopWithoutABox()
    {
        CaptionFixture f(control(QStringLiteral("MOVE=5\r\nJUMP=20\r\nY=5000\r\nManner= 1\r\n"
                                                "titleChangeTime=3\r\nshow_ZM_Backcolor=1\r\nZM_BackColor=255\r\n")),
                         threeCaptions());
        QCOMPARE(f.window.cboCrollLeftMove->currentText(), QStringLiteral("5"));
        QCOMPARE(f.window.cboTurner->currentText(), QStringLiteral("20"));
        QCOMPARE(f.window.cboTop->currentText(), QStringLiteral("4096"));
        QCOMPARE(f.window.mode(), CaptionMode::Loop);
        QCOMPARE(f.window.bandColour(), 255);
        QCOMPARE(f.overlay.lbl_zm_BackColor()->palette().color(QPalette::Window), QColor(255, 0, 0));
        QVERIFY(f.boxes.asked.isEmpty());
        QCOMPARE(f.logged.size(), 1);
        QVERIFY(f.logged[0].contains(QStringLiteral("5000")));
        QVERIFY(!f.window.cmdScrollSave->isEnabled());
        // Loop mode is running: item 1 from the right edge, moved by MOVE at JUMP.
        QCOMPARE(f.window.tmrScroll->interval(), 20);
        QCOMPARE(f.caption()->text(), QStringLiteral("丙"));
        QCOMPARE(f.caption()->x(), 800);
        f.window.tmrScroll_Timer();
        QCOMPARE(f.caption()->x(), 795);
    }

    void styleControlsKeepTheirRanges()
    {
        CaptionFixture f;
        f.window.cboSC_ChangeTime->setCurrentIndex(0);
        f.window.cboSC_ChangeTime_Click();
        QCOMPARE(f.window.cboSC_ChangeTime->currentText(), QStringLiteral("5"));
        QCOMPARE(f.boxes.messages(), QStringList{QStringLiteral("仅循环播放才有效")});
        QVERIFY(!f.window.cboSC_ChangeTime->isEnabled()); // timed mode

        f.window.OptScrollMode[1]->click();
        QVERIFY(f.window.cboSC_ChangeTime->isEnabled());
        f.window.OptScrollMode[0]->click();
        QCOMPARE(f.boxes.asked.last().text, QStringLiteral("是否按开始时间排序"));
    }

    void addingFillsTheTemplateRowThenAppendsAndAsksAboutDuplicates()
    {
        CaptionFixture f;
        QCOMPARE(f.window.MSHFGfont->rowCount(), 1);
        // The empty text meets the empty template row first.
        f.boxes.answerYesNo(DialogService::Yes);
        f.window.cmdScrollAdd_Click();
        QCOMPARE(f.boxes.asked[0].text, QStringLiteral("该字幕已存在,是否真的添加相同的字幕！"));
        QCOMPARE(f.boxes.messages(), QStringList{QStringLiteral("字幕内容不能为空")});

        f.window.txtFont->setPlainText(QStringLiteral("Welcome"));
        f.window.cmdScrollAdd_Click();
        QCOMPARE(f.rowTexts(), QStringList{QStringLiteral("Welcome")});
        QCOMPARE(f.window.Label10->text(), QStringLiteral("已新建字幕，并且已自动按时间排序在列表中"));

        f.window.txtFont->setPlainText(QStringLiteral("Welcome"));
        f.window.cmdScrollAdd_Click(); // unscripted: No
        QCOMPARE(f.rowTexts().size(), 1);
        f.window.txtFont->setPlainText(QStringLiteral("welcome"));
        f.window.cmdScrollAdd_Click();
        QCOMPARE(f.rowTexts().size(), 2);
        QVERIFY(f.file("【SCROLL】.ini").contains(QStringLiteral("[Scroll2]\r\ncontent=welcome\r\n")));
    }

    void editingRefusesATooLongTextAndStoresAFittingOne()
    {
        CaptionFixture f({}, threeCaptions());
        f.window.MSHFGfont->setCurrentCell(2, 1);
        f.window.MSHFGfont_DblClick();
        QVERIFY(!f.window.MSHFGfont->isEnabled());
        f.window.txtFont->setPlainText(QString(128, QChar(0x4e2d)));
        QVERIFY(!f.window.Label8->isHidden());
        f.window.cmdChange_Click();
        QCOMPARE(f.boxes.messages(), QStringList{QStringLiteral("字幕长度超出范围，请重新编辑内容！")});
        QVERIFY(f.window.cmdChange->isEnabled());

        f.window.txtFont->setPlainText(QString(127, QChar(0x4e2d)) + QLatin1Char('a'));
        f.window.cmdChange_Click();
        QVERIFY(f.window.MSHFGfont->isEnabled());
        QCOMPARE(f.window.Label10->text(), QStringLiteral("已编辑第3条字幕，并且已自动按时间排序在列表中"));
        QVERIFY(f.rowTexts().contains(QString(127, QChar(0x4e2d)) + QLatin1Char('a')));
    }

    void deleteRemovesTheSelectedRowAfterAnUnsavedSort()
    {
        CaptionFixture f({}, threeCaptions());
        f.boxes.answerYesNo(DialogService::Yes);
        f.window.TimeQueryZM();
        QCOMPARE(f.rowTexts(), (QStringList{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")}));
        f.window.MSHFGfont->setCurrentCell(0, 1); // 甲, section 2 of the file
        f.window.cmdScrollDel_Click();
        QVERIFY(!f.file("【SCROLL】.ini").contains(QStringLiteral("甲")));
        QCOMPARE(f.rowTexts(), (QStringList{QStringLiteral("乙"), QStringLiteral("丙")}));

        // The last caption cannot be deleted.
        f.window.MSHFGfont->setCurrentCell(0, 1);
        f.window.cmdScrollDel_Click();
        f.window.MSHFGfont->setCurrentCell(0, 1);
        f.window.cmdScrollDel_Click();
        QCOMPARE(f.rowTexts().size(), 1);
    }

    void captionTextStaysOneLine()
    {
        CaptionFixture f;
        f.window.txtFont->setPlainText(QStringLiteral("第一行\n第二行\t完"));
        QCOMPARE(f.window.txtFont->toPlainText(), QStringLiteral("第一行第二行完"));
        f.window.txtFont->setFocus();
        QTest::keyClick(f.window.txtFont, Qt::Key_Return);
        QCOMPARE(f.window.txtFont->toPlainText(), QStringLiteral("第一行第二行完"));
        QCOMPARE(f.boxes.messages(), QStringList{QStringLiteral("不允许输入回车键")});
    }

    void timedCaptionsSwitchedOnAfterStartShowAtTheirMinutes()
    {
        CaptionFixture f(gbk(QStringLiteral("[复选控制]\r\n滚动文字=0\r\n")), threeCaptions());
        QVERIFY(f.window.timedItems().isEmpty());
        // The operator ticks 字幕任务: the option stores it, then starts the captions.
        Class1 ini;
        ini.SpecifyIni(programFile(QStringLiteral("【CONTROL】.ini")));
        QVERIFY(ini.WriteString(QStringLiteral("复选控制"), QStringLiteral("滚动文字"), QStringLiteral("1")));
        f.window.playScroll();
        QCOMPARE(f.window.timedItems().size(), 2); // 乙 is switched off
        QVERIFY(f.window.tmrScrollCheck->isActive());
        QVERIFY(f.caption()->isHidden());

        f.clock.set(QDateTime(QDate(2026, 5, 4), QTime(8, 0, 4)));
        f.window.tmrScrollCheck_Timer();
        QVERIFY(!f.caption()->isHidden());
        QCOMPARE(f.caption()->text(), QStringLiteral("甲"));
        f.clock.set(QDateTime(QDate(2026, 5, 4), QTime(8, 10, 4)));
        f.window.tmrScrollCheck_Timer();
        QVERIFY(f.caption()->isHidden());
    }

    void switchingFromTimedToLoopDropsThePendingEnd()
    {
        CaptionFixture f(control(QString()), threeCaptions());
        f.clock.set(QDateTime(QDate(2026, 5, 4), QTime(8, 0, 4)));
        f.window.tmrScrollCheck_Timer();
        QVERIFY(f.window.timedCheck().timedCaptionOn);
        f.window.OptScrollMode[1]->click();
        f.window.cmdScrollSave_Click();
        QVERIFY(!f.window.timedCheck().timedCaptionOn);
        f.clock.set(QDateTime(QDate(2026, 5, 4), QTime(8, 10, 4)));
        f.window.tmrScrollCheck_Timer();
        QVERIFY(!f.caption()->isHidden());
    }

    void chosenFontIsStoredAtOnceAndComesBackAtTheNextLoad()
    {
        CaptionFixture f;
        const FontChoice chosen{QStringLiteral("宋体"), 30, true, true, false, false, 0x00FF00};
        f.boxes.answerFont(chosen);
        f.window.cmdCabelColor_Click();
        QVERIFY(f.window.cmdScrollSave->isEnabled());
        QCOMPARE(f.caption()->font().pointSizeF(), 30.0);
        QCOMPARE(f.caption()->font().family(), QStringLiteral("宋体"));
        QCOMPARE(f.caption()->font().styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
        QVERIFY(f.file("【CONTROL】.ini").contains(QStringLiteral("Name=宋体\r\nSize=30\r\nBold=True\r\n")));

        FrmTopMost overlay;
        OverlayCaptions captions(overlay);
        frmMoveFont again;
        again.overlay = &captions;
        again.Form_Load();
        QCOMPARE(overlay.lblScrollText()->font().pointSizeF(), 30.0);
        QCOMPARE(overlay.lblScrollText()->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(again.lblDemo->font().pointSizeF(), 30.0);
    }

    void aLongCaptionInABigFontLeavesTheWindowItsSize()
    {
        CaptionFixture f(control(QStringLiteral("Manner= 1\r\n")),
                         gbk(QStringLiteral("[Scroll1]\r\ncontent=") + QString(40, QChar(u'澜')) +
                             QStringLiteral("\r\nstartTime=08:00:00\r\nendTime=09:00:00\r\nswicth=开\r\n")));
        f.window.show();
        f.boxes.answerFont({QStringLiteral("宋体"), 105, false, false, false, false, 0x0000FF});
        f.window.cmdCabelColor_Click();
        f.window.tmrPreview_Timer();
        QCoreApplication::processEvents();
        QCOMPARE(f.window.lblDemo->text(), QString(40, QChar(u'澜')));
        QVERIFY(f.window.lblDemo->width() > 681);
        QCOMPARE(f.window.size(), QSize(681, 697));
        QVERIFY(f.window.minimumWidth() <= 681);
    }

    void closingWithUnsavedChangesAsksAndNoKeepsThemUnsaved()
    {
        CaptionFixture f;
        f.window.show();
        f.window.cboTop->setEditText(QStringLiteral("200"));
        f.window.close();
        QVERIFY(f.window.isHidden());
        QCOMPARE(f.boxes.asked.last().text, QStringLiteral("设置有改动过，是否保存应用"));
        QVERIFY(!f.window.cmdScrollSave->isEnabled());
        QVERIFY(!f.folder.exists(QStringLiteral("【CONTROL】.ini")));
    }
};

QTEST_MAIN(FrmMoveFontTest)
#include "frmmovefont_test.moc"
