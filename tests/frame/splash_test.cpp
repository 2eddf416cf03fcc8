/*
 * Drives the FrmTips splash and the SplashAsideDialogs wrapper between two fakes: StationSide
 * answers what the splash asks and hands the splash to the wrapper, WatchingBoxes stands in for
 * the real dialogs underneath. Ticks are made by calling the timer slots by hand, so the tests
 * count them exactly and wait for nothing. In the box tests a call enters SplashAsideDialogs,
 * reaches WatchingBoxes::open(), runs there what the test planted, and on its return the splash
 * must be back or stay away.
 */
#include "fakes/widgetlookup.h"
#include "frame/frmtips.h"
#include "frame/splashasidedialogs.h"
#include "frame/splashdots.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {
// Notes whether the splash shows while each box is open, and runs what a
// test wants to happen meanwhile (the box's event loop runs the timers).
class WatchingBoxes final : public DialogService {
public:
    explicit WatchingBoxes(FrmTips &tips)
        : m_tips(tips)
    {
    }

    int askYesNo(const QString &, const QString &) override { return open(Yes); }
    void showMessage(const QString &, const QString &) override { open(0); }
    QStringList openFiles(const QString &, const QString &, const QString &) override
    {
        // The answer means nothing for a file box; the call is made for the two samples it
        // records.
        open(0);
        return {QStringLiteral("/m/a.mp3")};
    }

    // Runs during the next box only: open() empties it before the call, so a test sets it anew for
    // each box.
    std::function<void()> whileOpen;
    // Two samples for each box, before and after whileOpen. A box opened from whileOpen puts its
    // own pair between the two of the outer box.
    QList<bool> splashShown;

private:
    int open(int answer)
    {
        splashShown.append(m_tips.isVisible());
        // Taken out before it is called: in the "box" case it opens a second box, which comes
        // through here again and would otherwise call it without end.
        if (whileOpen)
            std::exchange(whileOpen, {})();
        // The second sample catches a splash raised while the box is open, as showPleaseWait()
        // could do.
        splashShown.append(m_tips.isVisible());
        return answer;
    }

    // Not owned; the tests declare the splash before the fake so that it outlives it.
    FrmTips &m_tips;
};

// Answers the splash's questions as a test sets them, counting them.
struct StationSide final : SplashTarget, SplashHolder {
    // Counts each question, so that a test can tell the ticks that ask from the one that does not.
    bool startDelayRunning() override
    {
        ++delayReads;
        return delayRuns;
    }
    void loadMainForm() override { ++loads; }
    FrmTips *madeSplash() override { return splash; }
    bool delayRuns = false;
    int delayReads = 0;
    int loads = 0;
    // Stays null until a test sets it, which is how the wrapper sees a station that has no splash
    // yet.
    FrmTips *splash = nullptr;
};
} // namespace

// Each test builds its own station and splash, so nothing carries over. The station comes first
// because the splash takes it by reference.
class SplashTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dotsCycleOverFourTicks()
    {
        int count = 0;
        QList<int> seen;
        // Each result is fed back in, and eight ticks make two rounds, so the step from 3 back to
        // 0 is seen twice.
        for (int tick = 0; tick < 8; ++tick)
            seen.append(count = SplashDots::nextCount(count));
        QCOMPARE(seen, (QList<int>{1, 2, 3, 0, 1, 2, 3, 0}));
    }

    void textFollowsTheStartDelay()
    {
        // The two texts differ in their comma too: a plain one in the delay text, a full-width one
        // in the loading text. Both are compared exactly.
        QCOMPARE(SplashDots::text(1, true), QStringLiteral("正在延时启动中,请稍后."));
        QCOMPARE(SplashDots::text(3, false), QStringLiteral("正在加载数据，请稍后..."));
    }

    void showsOneTwoThreeDotsThenHoldsThreeForATick()
    {
        StationSide station;
        FrmTips tips(station);
        // No tick has asked about the delay yet, so the label still has the delay wording, without
        // dots, although delayRuns is false.
        QCOMPARE(widgetNamed<QLabel>(tips, "lblTips")->text(), QStringLiteral("正在延时启动中,请稍后"));
        QStringList shown;
        // The counts are 1, 2, 3, 0, 1. At 0 the label is left as it was, so the third text
        // appears twice and no text without dots comes between.
        for (int tick = 0; tick < 5; ++tick) {
            tips.tmrTipsLoading_Timer();
            shown.append(widgetNamed<QLabel>(tips, "lblTips")->text());
        }
        QCOMPARE(shown,
                 (QStringList{QStringLiteral("正在加载数据，请稍后."), QStringLiteral("正在加载数据，请稍后.."),
                              QStringLiteral("正在加载数据，请稍后..."), QStringLiteral("正在加载数据，请稍后..."),
                              QStringLiteral("正在加载数据，请稍后.")}));
    }

    void firstTickReadsTheStartDelayWhichLoadsTheConsole()
    {
        StationSide station;
        station.delayRuns = true;
        FrmTips tips(station);
        tips.tmrTipsLoading_Timer();
        QCOMPARE(station.delayReads, 1);
        QCOMPARE(widgetNamed<QLabel>(tips, "lblTips")->text(), QStringLiteral("正在延时启动中,请稍后."));
        // The tick that resets the dots reads nothing.
        tips.tmrTipsLoading_Timer();
        tips.tmrTipsLoading_Timer();
        tips.tmrTipsLoading_Timer();
        // Four ticks with the counts 1, 2, 3 and 0: the first three ask, hence 3 and not 4.
        QCOMPARE(station.delayReads, 3);
    }

    void loadStartsTheDotsAndShowsTheSplash()
    {
        StationSide station;
        FrmTips tips(station);
        QVERIFY(!widgetNamed<QTimer>(tips, "tmrTipsLoading")->isActive());
        // This timer runs from construction on, before Form_Load(), so its five seconds do not
        // begin with the showing.
        QVERIFY(widgetNamed<QTimer>(tips, "tmrDelayRunMainForm")->isActive());
        QCOMPARE(widgetNamed<QTimer>(tips, "tmrDelayRunMainForm")->interval(), 5000);
        tips.Form_Load();
        QVERIFY(tips.isVisible());
        QVERIFY(widgetNamed<QTimer>(tips, "tmrTipsLoading")->isActive());
        QCOMPARE(widgetNamed<QTimer>(tips, "tmrTipsLoading")->interval(), 500);
        QCOMPARE(tips.windowTitle(), QStringLiteral("提示信息"));
        QCOMPARE(tips.size(), QSize(448, 223));
    }

    void fiveSecondTimerLoadsOnceAndSwitchesOff()
    {
        StationSide station;
        FrmTips tips(station);
        tips.tmrDelayRunMainForm_Timer();
        QCOMPARE(station.loads, 1);
        // The slot was called by hand and the timer had not run out, so it can be inactive only
        // because the slot stopped it.
        QVERIFY(!widgetNamed<QTimer>(tips, "tmrDelayRunMainForm")->isActive());
    }

    void clickAndHideLeaveTheSplash()
    {
        StationSide station;
        FrmTips tips(station);
        tips.Form_Load();
        QTest::mouseClick(&tips, Qt::LeftButton, {}, QPoint(100, 100));
        QVERIFY(!tips.isVisible());
        // Shown again before each further way of leaving, or the next check would pass on a splash
        // that was hidden already.
        tips.showPleaseWait();
        QVERIFY(tips.isVisible());
        tips.Image1_Click();
        QVERIFY(!tips.isVisible());
        tips.showPleaseWait();
        tips.hideTips();
        QVERIFY(!tips.isVisible());
        QVERIFY(!widgetNamed<QTimer>(tips, "tmrTipsLoading")->isActive());
    }

    void everyBoxOpensWithTheSplashAsideAndItComesBack()
    {
        StationSide station;
        FrmTips tips(station);
        tips.Form_Load();
        WatchingBoxes watching(tips);
        station.splash = &tips;
        SplashAsideDialogs boxes(watching, station);

        QCOMPARE(boxes.askYesNo(QStringLiteral("发现旧自动启动路径"), QStringLiteral("自动启动路径提示")),
                 DialogService::Yes);
        QVERIFY(tips.isVisible());
        boxes.showMessage(QStringLiteral("写文件时出错"), QString());
        QVERIFY(tips.isVisible());
        QCOMPARE(boxes.openFiles(QString(), QString(), QString()), QStringList{QStringLiteral("/m/a.mp3")});
        QVERIFY(tips.isVisible());
        // Three boxes with two samples each, none of them with the splash in sight.
        QCOMPARE(watching.splashShown, QList<bool>(6, false));
    }

    // What happens to the splash while a box is open decides whether it comes back.
    void splashComesBackOnlyWhenStillWanted_data()
    {
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<QString>("whileOpen");
        QTest::addColumn<bool>("shownAfter");
        QTest::newRow("shown, nothing happens") << true << QString() << true;
        QTest::newRow("shown, then hidden by its owner") << true << QStringLiteral("hide") << false;
        // The splash was not there to be put aside, yet it must appear after the box, because it
        // was asked for meanwhile.
        QTest::newRow("hidden, please-wait asked meanwhile") << false << QStringLiteral("wait") << true;
        // The inner box closes first and must not bring the splash back while the outer one is
        // still open.
        QTest::newRow("shown, a second box on top") << true << QStringLiteral("box") << true;
        QTest::newRow("never shown") << false << QString() << false;
    }

    void splashComesBackOnlyWhenStillWanted()
    {
        QFETCH(bool, shownBefore);
        QFETCH(QString, whileOpen);
        QFETCH(bool, shownAfter);
        StationSide station;
        FrmTips tips(station);
        if (shownBefore)
            tips.Form_Load();
        WatchingBoxes watching(tips);
        station.splash = &tips;
        SplashAsideDialogs boxes(watching, station);
        if (whileOpen == QLatin1String("hide"))
            watching.whileOpen = [&] { tips.hideTips(); };
        else if (whileOpen == QLatin1String("wait"))
            watching.whileOpen = [&] { tips.showPleaseWait(); };
        else if (whileOpen == QLatin1String("box"))
            watching.whileOpen = [&] { boxes.showMessage(QStringLiteral("inner"), QString()); };

        boxes.askYesNo(QStringLiteral("q"), QStringLiteral("t"));

        // Looks for a single true instead of comparing a list, since the number of samples varies:
        // two for one box, four with the inner one.
        QVERIFY2(!watching.splashShown.contains(true), "the splash showed over an open box");
        QCOMPARE(tips.isVisible(), shownAfter);
        // The wish and the visible state must agree again once the last box is closed.
        QCOMPARE(tips.wanted(), shownAfter);
    }

    void boxesOpenBeforeThereIsASplash()
    {
        StationSide station;
        FrmTips tips(station);
        WatchingBoxes watching(tips);
        // station.splash is left null here; the splash above serves only the fake, which needs one
        // to watch.
        SplashAsideDialogs boxes(watching, station);
        QCOMPARE(boxes.askYesNo(QStringLiteral("q"), QStringLiteral("t")), DialogService::Yes);
    }
};

QTEST_MAIN(SplashTest)
#include "splash_test.moc"
