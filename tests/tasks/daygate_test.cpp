/*
 * Checks the rules that stop a day's timed playing and what follows from them for the start delay,
 * the shutdown panel and the picture show. Each test builds a settings value, changes a field or
 * two and passes it with a fixed moment to the static methods of DayGate, so the wall clock plays
 * no part. The tests go from the cause of a stop, through the combined result of decide, to the
 * questions asked for the picture show alone. Moments on both sides of 08:00:00 and 18:00:00 pin
 * down that the two end seconds belong to the period.
 */
#include "tasks/daygate.h"

#include <QTest>

namespace {
const QDate monday(2026, 5, 4);

QDateTime at(const QDate &day, int h, int m, int s)
{
    return QDateTime(day, QTime(h, m, s));
}

// The bounds are seconds since midnight: 8 * 3600 = 28800 is 08:00:00 and 18 * 3600 = 64800 is
// 18:00:00.
DayGateSettings workingDay()
{
    DayGateSettings s;
    s.period = WorkingPeriod{true, 8 * 3600, 18 * 3600};
    s.startDelaySeconds = 3;
    return s;
}
} // namespace

class DayGateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stopsForEachCauseInOrder()
    {
        DayGateSettings s = workingDay();
        QVERIFY(!DayGate::stopCause(at(monday, 7, 0, 0), s)); // before the period: started, the clock waits
        QVERIFY(!DayGate::stopCause(at(monday, 18, 0, 0), s));
        QCOMPARE(DayGate::stopCause(at(monday, 18, 0, 1), s), DayStopCause::WorkingPeriodOver);

        s.noPlayDates = {QStringLiteral("2026-05-04")};
        QCOMPARE(DayGate::stopCause(at(monday, 9, 0, 0), s), DayStopCause::NoPlayDate);
        QVERIFY(!DayGate::stopCause(at(monday.addDays(1), 9, 0, 0), s));

        // The date set above still matches this Monday, so the result proves that the weekday is
        // tested before the date. A week later only the weekday can match.
        s.noPlayWeekdays[0] = true; // Monday
        QCOMPARE(DayGate::stopCause(at(monday, 9, 0, 0), s), DayStopCause::NoPlayWeekday);
        QCOMPARE(DayGate::stopCause(at(monday.addDays(7), 9, 0, 0), s), DayStopCause::NoPlayWeekday);
    }

    void workTimeIsThePeriodOfAnUnstoppedDay()
    {
        DayGateSettings s = workingDay();
        QVERIFY(!DayGate::isWorkTime(at(monday, 7, 59, 59), s));
        QVERIFY(DayGate::isWorkTime(at(monday, 8, 0, 0), s));
        QVERIFY(DayGate::isWorkTime(at(monday, 18, 0, 0), s));
        QVERIFY(!DayGate::isWorkTime(at(monday, 18, 0, 1), s));
        s.noPlayDates = {QStringLiteral("2026-05-04")};
        QVERIFY(!DayGate::isWorkTime(at(monday, 9, 0, 0), s));
        // Default settings have the period off, so even 00:00:00 is work time until a no-play
        // weekday overrides it.
        s = DayGateSettings();
        QVERIFY(DayGate::isWorkTime(at(monday, 0, 0, 0), s));
        s.noPlayWeekdays[0] = true;
        QVERIFY(!DayGate::isWorkTime(at(monday, 12, 0, 0), s));
    }

    void periodOffNeverStopsForTheTimeOfDay()
    {
        DayGateSettings s;
        QVERIFY(!DayGate::stopCause(at(monday, 23, 59, 59), s));
        // The weekday array starts at Monday, so index 6 is Sunday, and 10 May 2026 is a Sunday.
        s.noPlayWeekdays[6] = true;
        QCOMPARE(DayGate::stopCause(at(QDate(2026, 5, 10), 12, 0, 0), s), DayStopCause::NoPlayWeekday);
    }

    void startingTheDayArmsTheDelayAndPausesTheShowOutsideItsTime()
    {
        DayGateSettings s = workingDay();
        s.pictureShow = true;
        DayGateDecision d = DayGate::decide(at(monday, 7, 0, 0), s);
        QVERIFY(!d.stop);
        QCOMPARE(d.startDelayMs, 3000);
        QVERIFY(d.pausePictureShow);
        QVERIFY(!DayGate::decide(at(monday, 8, 0, 0), s).pausePictureShow);
        // A switched-off show is reported as paused even inside the period, where the same call
        // with the show on is not.
        s.pictureShow = false;
        QVERIFY(DayGate::decide(at(monday, 9, 0, 0), s).pausePictureShow);
    }

    void stoppingTheDaySetsTheShutdownPanel()
    {
        DayGateSettings s = workingDay();
        s.timedShutdown = true;
        s.shutdownTime = QTime(23, 58, 50);
        DayGateDecision d = DayGate::decide(at(monday, 19, 0, 0), s);
        QCOMPARE(d.stop, DayStopCause::WorkingPeriodOver);
        QCOMPARE(d.shutdownPanel, QStringLiteral("关机 23:58"));
        QVERIFY(!d.startShutdown);

        // Shutting down on a stopped day takes precedence over the timed shutdown, which is still
        // on here: the countdown text replaces the 23:58 one.
        s.shutdownOnStoppedDay = true;
        d = DayGate::decide(at(monday, 19, 0, 0), s);
        QCOMPARE(d.shutdownPanel, QStringLiteral("正关机倒计时"));
        QVERIFY(d.startShutdown);

        s.timedShutdown = false;
        s.shutdownOnStoppedDay = false;
        QVERIFY(DayGate::decide(at(monday, 19, 0, 0), s).shutdownPanel.isEmpty());

        // Each cause has its own log line.
        QStringList lines;
        for (const DayStopCause c :
             {DayStopCause::NoPlayWeekday, DayStopCause::NoPlayDate, DayStopCause::WorkingPeriodOver})
            lines.append(DayGate::stopText(c));
        // Two causes sharing a text would shrink the list below three.
        lines.removeDuplicates();
        QCOMPARE(lines.size(), 3);
    }

    void pictureShowDueAtThePeriodsEndsForTheGateOnly()
    {
        DayGateSettings s = workingDay();
        s.pictureShow = true;
        QVERIFY(DayGate::pictureShowDue(s, 8 * 3600, true));
        QVERIFY(DayGate::pictureShowDue(s, 18 * 3600, true));
        // At the very same seconds a false last argument turns the answer round, so the time alone
        // does not make the show due.
        QVERIFY(!DayGate::pictureShowDue(s, 8 * 3600, false));
        QVERIFY(!DayGate::pictureShowDue(s, 18 * 3600, false));
        QVERIFY(DayGate::pictureShowAfterStartDelay(at(monday, 9, 0, 0), s, false));
        QVERIFY(!DayGate::pictureShowAfterStartDelay(at(monday, 9, 0, 0), s, true));
        // 18:00:30 is past the period's end, so a start delay that runs out then must not bring up
        // the show.
        QVERIFY(!DayGate::pictureShowAfterStartDelay(at(monday, 18, 0, 30), s, false));
    }
};

QTEST_GUILESS_MAIN(DayGateTest)
#include "daygate_test.moc"
