#include "captions/captiontop.h"
#include "captions/frmmovefont.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "playback/frmtopmost.h"
#include "station/overlaycaptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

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
};

QTEST_MAIN(FrmMoveFontTest)
#include "frmmovefont_test.moc"
