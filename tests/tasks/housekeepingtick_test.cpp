/*
 * Drives the once-a-second housekeeping with made-up times and checks what it asks for: the
 * shutdown, the day's renewal, the hourly announcement and the foot labels. A HousekeepingTick
 * remembers earlier ticks, so each test makes its own and feeds it inputs in time order; the
 * returned actions are only inspected, not carried out. The shutdown command with its question is
 * tested separately on a fake service and scripted dialogs, and the media progress through a
 * planning function that gets its whole state as an argument. Several tests leave gaps between
 * ticks, since real ticks come late or skip seconds.
 */
#include "fakes/fakeshutdown.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "store/messagelog.h"
#include "tasks/housekeepingtick.h"
#include "tasks/mediaprogress.h"
#include "tasks/timedshutdown.h"

#include <QTest>

namespace {
const QDate day(2026, 5, 4);

// The text must carry milliseconds, as in "15:00:00.500"; without them the format does not match
// and the time is invalid.
QDateTime at(const char *time, QDate date = day)
{
    return QDateTime(date, QTime::fromString(QString::fromLatin1(time), QStringLiteral("HH:mm:ss.zzz")));
}

// An input in which every condition for the hourly announcement holds, so a test that breaks one
// field knows what caused the silence. The working period is 08:00 to 22:00.
HousekeepingInput chimeInput(const QDateTime &now)
{
    HousekeepingInput input;
    input.now = now;
    input.alarmTellOn = true;
    input.speechIdle = true;
    input.taskClockRunning = true;
    input.workTimeOn = true;
    input.workStart = QTime(8, 0);
    input.workEnd = QTime(22, 0);
    return input;
}

// Leaves the announcement fields at their defaults, so tests on the shutdown, the date and the
// labels set only what they need.
HousekeepingInput shutdownInput(const QDateTime &now)
{
    HousekeepingInput input;
    input.now = now;
    input.closeComputerOn = true;
    input.closeTime = QTime(23, 58, 50);
    return input;
}
} // namespace

class HousekeepingTickTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Tick times (each "HH:mm:ss.zzz") -> how many ticks run the shutdown.
    void timedShutdownRunsOnceForItsSecond_data()
    {
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<int>("runs");
        // The ticks at 50.000 and 50.900 fall in the same second, yet only one of them may run the
        // shutdown.
        QTest::newRow("two ticks in the second")
            << QStringList{"23:58:49.500", "23:58:50.000", "23:58:50.900", "23:58:51.800"} << 1;
        // No tick falls in second 50, but the gap from 49.950 to 51.100 is only 1.15 seconds, so
        // the shutdown is made up for.
        QTest::newRow("the second skipped by a late tick") << QStringList{"23:58:49.950", "23:58:51.100"} << 1;
        // The gap is 295 seconds here. Such a jump must not switch the computer off for a time
        // that went by unseen.
        QTest::newRow("a clock jump over it is not replayed") << QStringList{"23:50:00.000", "23:58:55.000"} << 0;
        QTest::newRow("other seconds") << QStringList{"23:58:48.000", "23:58:49.000", "23:58:49.900"} << 0;
        // The first tick has no earlier one to measure from, so a start one second too late does
        // not count as a skipped second.
        QTest::newRow("started after it") << QStringList{"23:58:51.000", "23:58:52.000"} << 0;
    }
    void timedShutdownRunsOnceForItsSecond()
    {
        QFETCH(QStringList, ticks);
        QFETCH(int, runs);
        HousekeepingTick tick;
        int seen = 0;
        for (const QString &t : ticks)
            seen += tick.tick(shutdownInput(at(t.toLatin1().constData()))).runShutdown ? 1 : 0;
        // Counting over the whole run catches a missing shutdown as well as a repeated one.
        QCOMPARE(seen, runs);
    }

    void aShutdownSecondPassedInAClockJumpIsLogged()
    {
        HousekeepingTick tick;
        QVERIFY(tick.tick(shutdownInput(at("23:00:00.000"))).logLine.isEmpty());
        QVERIFY(tick.tick(shutdownInput(at("23:30:00.000"))).logLine.isEmpty()); // jumped, no shutdown in it
        // The jump from 23:30:00 to 23:59:00 contains 23:58:50, unlike the one before it, so the
        // missed shutdown is logged instead of run.
        const HousekeepingActions over = tick.tick(shutdownInput(at("23:59:00.000")));
        QVERIFY(!over.runShutdown);
        QVERIFY(over.logLine.contains(QStringLiteral("23:58:50 的定时关机不补做")));
    }

    // On the days daylight saving begins and ends (TZ=Europe/Berlin), a
    // shutdown at a second that does not occur runs at the first second
    // after the skipped hour; one at a second that occurs twice runs once.
    void theShutdownSecondOnDaylightSavingDays_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QTime>("closeTime");
        QTest::addColumn<QString>("ranAt");
        // Clocks go from 02:00 to 03:00 that night, so 02:30:00 never comes and 03:00:00 is the
        // first second after it.
        QTest::newRow("spring, skipped") << QDateTime(QDate(2026, 3, 29), QTime(1, 59, 50)) << QTime(2, 30, 0)
                                         << QStringLiteral("03:00:00");
        QTest::newRow("autumn, repeated")
            << QDateTime(QDate(2026, 10, 25), QTime(1, 59, 50)) << QTime(2, 30, 0) << QStringLiteral("02:30:00");
    }
    void theShutdownSecondOnDaylightSavingDays()
    {
        QFETCH(QDateTime, from);
        QFETCH(QTime, closeTime);
        QFETCH(QString, ranAt);
        // 02:30 on that date is valid in a zone that has no gap there, and then the spring row
        // could not show anything.
        if (QDateTime(QDate(2026, 3, 29), QTime(2, 30)).isValid())
            QSKIP("needs a time zone with daylight saving (TZ=Europe/Berlin)");
        HousekeepingTick tick;
        QStringList runs;
        // The 300 ms keep the ticks off the exact start of a second, as real ticks would be.
        QDateTime now = from.addMSecs(300);
        // 7260 ticks cover two hours and a minute of elapsed time. In autumn the first 02:30:00
        // comes 10 + 1800 seconds after the start and the second one 3600 seconds later, so both
        // are inside the loop.
        for (int n = 0; n < 2 * 3600 + 60; ++n, now = now.addSecs(1)) {
            HousekeepingInput input = shutdownInput(now);
            input.closeTime = closeTime;
            if (tick.tick(input).runShutdown)
                runs << now.time().toString(QStringLiteral("HH:mm:ss"));
        }
        // A list with one entry checks the time of the run and also that there was no second run.
        QCOMPARE(runs, QStringList{ranAt});
    }

    void noShutdownWhenSwitchedOff()
    {
        HousekeepingTick tick;
        // The time lies inside the shutdown second, so nothing but the switch can hold the
        // shutdown back.
        HousekeepingInput input = shutdownInput(at("23:58:50.100"));
        input.closeComputerOn = false;
        QVERIFY(!tick.tick(input).runShutdown);
    }

    void runclscptAsksAndNoCancels_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("calls");
        // The shutdown is scheduled before the question is answered. "Yes" therefore needs no
        // further call, while "No" has to cancel what is already under way.
        QTest::newRow("yes") << int(DialogService::Yes) << QStringList{"schedule"};
        QTest::newRow("no") << int(DialogService::No) << QStringList{"schedule", "cancel"};
    }
    void runclscptAsksAndNoCancels()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, calls);
        ScriptedDialogs boxes;
        boxes.answerYesNo(answer);
        FakeShutdown service;
        TimedShutdown(service).runclscpt();
        QCOMPARE(service.calls, calls);
        QCOMPARE(boxes.asked.size(), 1);
        QCOMPARE(boxes.asked[0].text, QStringLiteral("“是”表示要关机，“否”表示不要关机"));
        QCOMPARE(boxes.asked[0].title, QStringLiteral("关机提示"));
    }

    void aShutdownThatCannotStartIsLoggedAndNotAsked()
    {
        TempProgramFolder folder;
        MessageLog log;
        installMessageLog(&log);
        log.load();
        ScriptedDialogs boxes;
        FakeShutdown service;
        // Makes the fake refuse to start. There is then nothing to cancel, so the question is left
        // out and one log line tells the user's side what happened.
        service.starts = false;
        TimedShutdown(service).runclscpt();
        QVERIFY(boxes.asked.isEmpty());
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(log.lines().first().endsWith(QStringLiteral("定时关机无法执行：关机命令不能启动")));
        installMessageLog(nullptr);
    }

    void midnightRenewalRunsOncePerDate()
    {
        HousekeepingTick tick;
        // The first tick only notes the date. Were it to renew as well, each program start would
        // count as a midnight.
        QVERIFY(!tick.tick(shutdownInput(at("23:59:59.500"))).renewDay);
        QVERIFY(tick.tick(shutdownInput(at("00:00:00.400", day.addDays(1)))).renewDay);
        QVERIFY(!tick.tick(shutdownInput(at("00:00:00.900", day.addDays(1)))).renewDay);
        // Later ticks on the same date stay quiet, because the renewal hangs on the change of date
        // and not on a time near midnight.
        QVERIFY(!tick.tick(shutdownInput(at("00:00:01.800", day.addDays(1)))).renewDay);
        // Midnight passed unseen (the machine slept): the new date still renews.
        QVERIFY(tick.tick(shutdownInput(at("07:12:00.000", day.addDays(2)))).renewDay);
    }

    void hourlyAnnouncementPlaysTheToneThenSpeaksOnce()
    {
        HousekeepingTick tick;
        const HousekeepingActions first = tick.tick(chimeInput(at("15:00:00.500")));
        QVERIFY(first.playTone);
        // The tone and the speech come on different ticks: the text is held back here and handed
        // out at 15:00:03.200, so that it does not talk over the tone.
        QVERIFY(first.announcement.isEmpty());
        QVERIFY(!tick.tick(chimeInput(at("15:00:01.400"))).playTone);
        const HousekeepingActions spoken = tick.tick(chimeInput(at("15:00:03.200")));
        QVERIFY(!spoken.playTone);
        QCOMPARE(spoken.announcement, QStringLiteral("现在是北京时间,15:00整"));
        // The hour is used up once it has been spoken, although the conditions still hold.
        const HousekeepingActions after = tick.tick(chimeInput(at("15:00:04.100")));
        QVERIFY(!after.playTone);
        QVERIFY(after.announcement.isEmpty());
        // The hour has no leading zero: 9 gives "9:00", not "09:00".
        QCOMPARE(hourAnnouncementText(9), QStringLiteral("现在是北京时间,9:00整"));
    }

    void hourlyAnnouncementAfterASpeechRun_data()
    {
        QTest::addColumn<QString>("speechEnds");
        QTest::addColumn<bool>("announced");
        // At 15:01:20 the hour is late but still worth announcing, and the tone and the text are
        // then asked for in the same tick. At 15:03:05 it is too late and the hour is dropped.
        QTest::newRow("ends at 15:01:20") << QStringLiteral("15:01:20.000") << true;
        QTest::newRow("ends at 15:03:05") << QStringLiteral("15:03:05.000") << false;
    }
    void hourlyAnnouncementAfterASpeechRun()
    {
        QFETCH(QString, speechEnds);
        QFETCH(bool, announced);
        HousekeepingTick tick;
        HousekeepingInput busy = chimeInput(at("14:59:50.000"));
        // A speech runs across the full hour, so the tick after it is the first that could
        // announce 15:00.
        busy.speechIdle = false;
        QVERIFY(tick.tick(busy).announcement.isEmpty());
        const HousekeepingActions actions = tick.tick(chimeInput(at(speechEnds.toLatin1().constData())));
        QCOMPARE(actions.playTone, announced);
        QCOMPARE(!actions.announcement.isEmpty(), announced);
    }

    // One tick at the given time with one condition broken announces nothing.
    void noAnnouncementOutsideItsConditions_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("broken");
        QTest::newRow("working period off") << QStringLiteral("15:00:05.000") << QStringLiteral("workTime");
        QTest::newRow("option off") << QStringLiteral("15:00:05.000") << QStringLiteral("alarm");
        QTest::newRow("speech running") << QStringLiteral("15:00:05.000") << QStringLiteral("speech");
        QTest::newRow("no play day") << QStringLiteral("15:00:05.000") << QStringLiteral("taskClock");
        // The working period is moved to begin at 00:00 for this row. Otherwise the period would
        // already exclude the time, and the row would not show that hour 0 itself is silent.
        QTest::newRow("hour 0") << QStringLiteral("00:00:05.000") << QStringLiteral("midnightWork");
        // Nothing is broken here; the time alone is too far past the hour.
        QTest::newRow("minute 3") << QStringLiteral("15:03:00.000") << QString();
        // The end is set to 22:00:05, the very second of the tick, which shows that the end second
        // no longer gets an announcement.
        QTest::newRow("at the end of the period") << QStringLiteral("22:00:05.000") << QStringLiteral("endAt22");
    }
    void noAnnouncementOutsideItsConditions()
    {
        QFETCH(QString, time);
        QFETCH(QString, broken);
        HousekeepingTick tick;
        HousekeepingInput input = chimeInput(at(time.toLatin1().constData()));
        if (broken == QLatin1String("workTime"))
            input.workTimeOn = false;
        if (broken == QLatin1String("alarm"))
            input.alarmTellOn = false;
        if (broken == QLatin1String("speech"))
            input.speechIdle = false;
        if (broken == QLatin1String("taskClock"))
            input.taskClockRunning = false;
        if (broken == QLatin1String("midnightWork"))
            input.workStart = QTime(0, 0);
        if (broken == QLatin1String("endAt22"))
            input.workEnd = QTime(22, 0, 5);
        const HousekeepingActions actions = tick.tick(input);
        QVERIFY(!actions.playTone);
        QVERIFY(actions.announcement.isEmpty());
    }

    void aWorkingPeriodInsideOneHourIsAnnouncedEveryDay()
    {
        HousekeepingTick tick;
        QVERIFY(!tick.tick(chimeInput(at("09:00:05.000"))).announcement.isEmpty());
        QVERIFY(tick.tick(chimeInput(at("09:00:09.000"))).announcement.isEmpty());
        // The next tick after 09:00:09 is a day later, with no other hour seen in between.
        // Remembering only the hour number 9 would silence it.
        QVERIFY(!tick.tick(chimeInput(at("09:00:05.000", day.addDays(1)))).announcement.isEmpty());
    }

    void footLabelsAndClocks()
    {
        HousekeepingTick tick;
        HousekeepingInput input = shutdownInput(at("08:07:06.000"));
        // Forty characters are cut to 34 for the label, while the short texts pass through
        // unchanged.
        const QString longText = QString(40, QChar(0x5b57));
        input.panels = {longText, QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
        const HousekeepingActions actions = tick.tick(input);
        QCOMPARE(actions.footLabels, (QStringList{QString(34, QChar(0x5b57)), QStringLiteral("b"), QStringLiteral("c"),
                                                  QStringLiteral("d")}));
        QCOMPARE(actions.dateText, QStringLiteral("2026-05-04"));
        QCOMPARE(actions.timeText, QStringLiteral("08:07:06"));
    }

    void progressWhilePlayingAndStopped()
    {
        MediaProgressInput playing{3, true, QStringLiteral("01:30"), QStringLiteral("03:00"), 89.6, 180.2, 300};
        MediaProgressView view = planMediaProgress(playing);
        QCOMPARE(view.durationLabel.value(), QStringLiteral("03:00"));
        QVERIFY(view.clearMediaStarted);
        QCOMPARE(view.positionLabel.value(), QStringLiteral("01:30 /"));
        // The length fits whole seconds: 89.6 and 180.2 round to 90 and 180, and 90 / 180 * 300 =
        // 150. The unrounded values would give about 149.2.
        QCOMPARE(view.lineLength.value(), 150);

        playing.mediaStarted = false;
        // With the start flag off and a duration of 0.2 seconds, neither the duration label nor a
        // line length is given, so the caller must test for a value before it reads one.
        playing.duration = 0.2;
        view = planMediaProgress(playing);
        QVERIFY(!view.durationLabel.has_value());
        QVERIFY(!view.lineLength.has_value());

        // The stopped state puts the labels and the line back to zero and asks for the media name
        // to be cleared.
        view = planMediaProgress(MediaProgressInput{1, false, {}, {}, 0, 0, 300});
        QCOMPARE(view.positionLabel.value(), QStringLiteral("00:00 /"));
        QCOMPARE(view.durationLabel.value(), QStringLiteral("00:00"));
        QCOMPARE(view.lineLength.value(), 0);
        QVERIFY(view.clearMediaName);

        // State 2 has no position label, so the one on screen stays, unlike the reset in state 1.
        view = planMediaProgress(MediaProgressInput{2, false, {}, {}, 0, 0, 300});
        QVERIFY(!view.positionLabel.has_value());
    }
};

QTEST_GUILESS_MAIN(HousekeepingTickTest)
#include "housekeepingtick_test.moc"
