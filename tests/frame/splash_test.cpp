#include "frame/frmtips.h"
#include "frame/splashdots.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

class SplashTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dotsCycleOverFourTicks()
    {
        int count = 0;
        QList<int> seen;
        for (int tick = 0; tick < 8; ++tick)
            seen.append(count = SplashDots::nextCount(count));
        QCOMPARE(seen, (QList<int>{1, 2, 3, 0, 1, 2, 3, 0}));
    }

    void textFollowsTheStartDelay()
    {
        QCOMPARE(SplashDots::text(1, true), QStringLiteral("正在延时启动中,请稍后."));
        QCOMPARE(SplashDots::text(3, false), QStringLiteral("正在加载数据，请稍后..."));
    }

    void showsOneTwoThreeDotsThenHoldsThreeForATick()
    {
        FrmTips tips;
        tips.startDelayRunning = [] { return false; };
        QCOMPARE(tips.lblTips->text(), QStringLiteral("正在延时启动中,请稍后"));
        QStringList shown;
        for (int tick = 0; tick < 5; ++tick) {
            tips.tmrTipsLoading_Timer();
            shown.append(tips.lblTips->text());
        }
        QCOMPARE(shown, (QStringList{QStringLiteral("正在加载数据，请稍后."), QStringLiteral("正在加载数据，请稍后.."),
                                     QStringLiteral("正在加载数据，请稍后..."), QStringLiteral("正在加载数据，请稍后..."),
                                     QStringLiteral("正在加载数据，请稍后.")}));
    }

    void firstTickReadsTheStartDelayWhichLoadsTheConsole()
    {
        FrmTips tips;
        int reads = 0;
        tips.startDelayRunning = [&] {
            ++reads;
            return true;
        };
        tips.tmrTipsLoading_Timer();
        QCOMPARE(reads, 1);
        QCOMPARE(tips.lblTips->text(), QStringLiteral("正在延时启动中,请稍后."));
        // The tick that resets the dots reads nothing.
        tips.tmrTipsLoading_Timer();
        tips.tmrTipsLoading_Timer();
        tips.tmrTipsLoading_Timer();
        QCOMPARE(reads, 3);
    }

    void loadStartsTheDotsAndShowsTheSplash()
    {
        FrmTips tips;
        QVERIFY(!tips.tmrTipsLoading->isActive());
        QVERIFY(tips.tmrDelayRunMainForm->isActive());
        QCOMPARE(tips.tmrDelayRunMainForm->interval(), 5000);
        tips.Form_Load();
        QVERIFY(tips.isVisible());
        QVERIFY(tips.tmrTipsLoading->isActive());
        QCOMPARE(tips.tmrTipsLoading->interval(), 500);
        QCOMPARE(tips.windowTitle(), QStringLiteral("提示信息"));
        QCOMPARE(tips.size(), QSize(448, 223));
    }

    void fiveSecondTimerLoadsOnceAndSwitchesOff()
    {
        FrmTips tips;
        int loads = 0;
        tips.loadMainForm = [&] { ++loads; };
        tips.tmrDelayRunMainForm_Timer();
        QCOMPARE(loads, 1);
        QVERIFY(!tips.tmrDelayRunMainForm->isActive());
    }

    void clickAndHideLeaveTheSplash()
    {
        FrmTips tips;
        tips.Form_Load();
        QTest::mouseClick(&tips, Qt::LeftButton, {}, QPoint(100, 100));
        QVERIFY(!tips.isVisible());
        tips.showPleaseWait();
        QVERIFY(tips.isVisible());
        tips.Image1_Click();
        QVERIFY(!tips.isVisible());
        tips.showPleaseWait();
        tips.hideTips();
        QVERIFY(!tips.isVisible());
        QVERIFY(!tips.tmrTipsLoading->isActive());
    }
};

QTEST_MAIN(SplashTest)
#include "splash_test.moc"
