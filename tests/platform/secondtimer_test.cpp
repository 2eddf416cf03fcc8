/*
 * Checks a timer that aims each shot just past the start of the next full second of the clock. No
 * real time passes: the tests move a fake clock by the armed wait and call fire() by hand. The
 * timer is not handed the clock, so the fake one has to exist before the timer starts. Drift, late
 * handlers and steps of the clock are played through this way.
 */
#include "platform/secondtimer.h"

#include "fakes/fakeclock.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Lets the armed shot fire: the timers wait what was armed plus a latency,
// the clock moves that with its drift, and the shot fires. Gives the time of
// the clock at which the handler runs.
QDateTime letFire(SecondTimer &timer, FakeClock &clock, int latencyMs)
{
    // The armed wait is read before fire(), because firing arms the next shot and changes it.
    clock.elapse(timer.armedMs() + latencyMs);
    timer.fire();
    return clock.now();
}

qint64 msIntoSecond(const QDateTime &t)
{
    return t.time().msec();
}
} // namespace

class SecondTimerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void armsToJustAfterTheNextSecond()
    {
        FakeClock clock(QDateTime(QDate(2026, 5, 4), QTime(8, 0, 0, 300)));
        SecondTimer timer(QStringLiteral("timCheck"));
        // -1 stands for "nothing armed", before the start as well as after a stop.
        QCOMPARE(timer.armedMs(), -1);
        timer.start();
        // The clock stands at 300 ms, so 700 ms are left to the next second. The margin moves the
        // shot safely past the edge.
        QCOMPARE(timer.armedMs(), 700 + SecondTimer::MarginMs);
        // At 800 ms a fresh start would arm only 200 ms plus the margin. The unchanged value shows
        // that the second start() did nothing.
        clock.advanceMs(500);
        timer.start(); // running: unchanged
        QCOMPARE(timer.armedMs(), 700 + SecondTimer::MarginMs);
        QCOMPARE(SecondTimer::msToNextSecond(999), 1 + SecondTimer::MarginMs);
        // Exactly on a second the wait is a whole one and not 0, or the same second would be fired
        // for again.
        QCOMPARE(SecondTimer::msToNextSecond(0), 1000 + SecondTimer::MarginMs);
    }

    void everyNewSecondIsSeenJustAfterItBeginsWhateverTheDrift()
    {
        struct Case {
            const char *name;
            // Parts per million by which the clock runs faster than the timers: 20000 is 2 %, or
            // 20 ms in each second.
            qint64 driftPpm;
            int latencyMs;
        };
        for (const Case c : {Case{"exact", 0, 0}, Case{"late handler", 0, 7}, Case{"clock 500 ppm fast", 500, 1},
                             Case{"clock 2 % fast", 20000, 0}, Case{"clock 2 % slow", -20000, 0}}) {
            FakeClock clock(QDateTime(QDate(2026, 5, 4), QTime(8, 0, 0, 421)));
            clock.setDriftPpm(c.driftPpm);
            SecondTimer timer(QStringLiteral("t"));
            QSignalSpy fired(&timer, &SecondTimer::timeout);
            timer.start();
            QDateTime last = clock.now();
            // The error a shot can gather over one second of drift, and the latency.
            const qint64 slack = SecondTimer::MarginMs + std::abs(c.driftPpm) * 1003 / 1000000 + c.latencyMs + 1;
            for (int n = 0; n < 600; ++n) {
                const QDateTime at = letFire(timer, clock, c.latencyMs);
                // Both times are cut to full seconds first. From 0.421 to 1.002 only 581 ms pass,
                // which secsTo() would count as 0, although a new second has begun.
                const qint64 seconds = last.addMSecs(-msIntoSecond(last)).secsTo(at.addMSecs(-msIntoSecond(at)));
                // 0 is allowed because a slow clock may not have reached the second yet: at 2 %
                // slow, 1000 ms of waiting move it by only 980. The next shot then covers the
                // short rest.
                QVERIFY2(seconds == 0 || seconds == 1, c.name); // no second jumped over
                if (seconds == 1)
                    QVERIFY2(msIntoSecond(at) <= slack, qPrintable(QStringLiteral("%1: %2 ms into the second")
                                                                       .arg(QLatin1String(c.name))
                                                                       .arg(msIntoSecond(at))));
                last = at;
            }
            // Every shot emits timeout once, even one that came before the new second.
            QCOMPARE(fired.size(), 600);
        }
    }

    void followsAStepOfTheClockFromTheNextShot()
    {
        // The steps are not whole seconds, so they also move the place within the second, once
        // forward by hours, once back and once by a fraction.
        for (const qint64 step : {qint64(2) * 3600 * 1000 + 377, qint64(-1) * 3600 * 1000 - 613, qint64(250)}) {
            FakeClock clock(QDateTime(QDate(2026, 5, 4), QTime(8, 0, 0, 100)));
            SecondTimer timer(QStringLiteral("t"));
            timer.start();
            letFire(timer, clock, 0);
            clock.advanceMs(step); // set while the shot was pending
            // This shot was armed before the step and may land anywhere in a second. After a step
            // of 250 ms it comes 250 ms plus the margin into one, and arms 750 ms, which puts the
            // next shot right again.
            letFire(timer, clock, 0);
            const QDateTime at = letFire(timer, clock, 0);
            QVERIFY(msIntoSecond(at) <= SecondTimer::MarginMs);
        }
    }

    void stoppedTimerNeitherFiresNorArms()
    {
        FakeClock clock;
        SecondTimer timer(QStringLiteral("t"));
        QSignalSpy fired(&timer, &SecondTimer::timeout);
        timer.start();
        timer.stop();
        // Stands for a shot that was already on its way when stop() was called.
        timer.fire();
        QCOMPARE(fired.size(), 0);
        QCOMPARE(timer.armedMs(), -1);
        QVERIFY(!timer.isActive());
    }

    void stopInsideTheHandlerHolds()
    {
        FakeClock clock;
        SecondTimer timer(QStringLiteral("t"));
        // The slot runs directly inside fire(), so the timer must not arm again once its handler
        // has stopped it.
        connect(&timer, &SecondTimer::timeout, &timer, &SecondTimer::stop);
        timer.start();
        timer.fire();
        QVERIFY(!timer.isActive());
        QCOMPARE(timer.armedMs(), -1);
    }
};

QTEST_GUILESS_MAIN(SecondTimerTest)
#include "secondtimer_test.moc"
