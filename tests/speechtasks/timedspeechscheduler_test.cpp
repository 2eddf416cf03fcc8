/*
 * Drives the timed speech scheduler with times given by hand, so no test waits for a real clock. A
 * checker tick, tmrTTScheck, turns the Waiting rows of the minutes reached into Delayed; a
 * dispatcher tick, tmrDelay, then speaks one Delayed row or ends it as Expired once its window is
 * over. Timed ties the shared list, the fake target that records what was spoken, and the
 * scheduler together. The list has to be built and announced by listRebuilt before the first tick,
 * and clockNow set before a tick that is to rebuild it.
 */
#include "speechtasks/timedspeechscheduler.h"

#include "fakes/fakescheduletarget.h"
#include "fakes/speechtaskfixtures.h"

#include <QTest>

using State = WaitingRow::State;
using Start = SpeechScheduleTarget::Start;

namespace {
// The day on which the lists start; 19 December 2026 is a Saturday, the weekday the fixture's
// saturdayAt stands for.
const QDate saturday(2026, 12, 19);

// Counts days from that Saturday, so 1 is the Sunday and -1 the Friday. The text must be full
// HH:mm:ss: a time that can't be read gives an invalid QTime, which QDateTime turns into midnight
// without a warning.
QDateTime at(const QString &time, int days = 0)
{
    return QDateTime(saturday.addDays(days), QTime::fromString(time, QStringLiteral("HH:mm:ss")));
}

// A one-off task: its start is the occurrence (interval 0).
SpeechTask once(const QString &name, const QString &time, const QString &delay, int section)
{
    // Start and end get the same time, so the end has passed as soon as the occurrence has. A list
    // built at 08:10:12 therefore leaves out a task of 08:10:00.
    SpeechTask t = SpeechTaskFixtures::task(name, time, QStringLiteral("0"), time, section);
    t.value(SpeechTask::Delay) = delay;
    return t;
}

// Today's list built at `builtAt` with the scheduler over it; rebuilds are
// counted and build the same tasks for the clock's day.
struct Timed {
    // Tasks before builtAt are not listed at all, so a test near midnight has to give its own
    // time.
    explicit Timed(const QList<SpeechTask> &taskList, const QString &builtAt = QStringLiteral("08:00:00"))
        : tasks(taskList)
    {
        rebuild(at(builtAt), false);
        scheduler.listRebuilt(at(builtAt));
    }
    void rebuild(const QDateTime &when, bool newDay)
    {
        // On a new day the list counts from second 0, not from the tick that caused the rebuild.
        // With a tick at 00:01:15 the task of 00:01:00 would otherwise be past already and missing
        // from the list.
        SpeechDay day = SpeechTaskFixtures::saturdayAt(newDay ? 0 : when.time().msecsSinceStartOfDay() / 1000);
        day.date = when.date();
        list = TodaySpeechList::build(tasks, day, [](const QString &) { return QStringLiteral("words"); });
    }
    // Both flags true is the state in which the checker marks rows; with either one false it marks
    // nothing.
    void check(const QString &time, int days = 0) { scheduler.tmrTTScheck(at(time, days), true, true); }
    // The first flag allows speaking. The last one is false here, so tests using this helper mark
    // their rows through check() first; with true the dispatcher can mark the minute itself.
    void dispatch(const QString &time, int days = 0) { scheduler.tmrDelay(at(time, days), true, false); }

    QList<SpeechTask> tasks;
    // Declared before target and scheduler, because both are initialised from it; rebuild()
    // assigns to this same object and never puts another in its place.
    TodaySpeechList list;
    FakeScheduleTarget target{list};
    QList<bool> rebuilds;
    // The rebuild callback gets only the newDay flag and takes its time from here. Left unset it
    // is a null date, so a test that expects a rebuild sets it to the tick's own time beforehand.
    QDateTime clockNow;
    // The callback captures this, so a Timed must stay where it was made: in a copy it would go on
    // rebuilding the first object's list.
    TimedSpeechScheduler scheduler{list, target, [this](bool newDay) {
                                       rebuilds.append(newDay);
                                       rebuild(clockNow, newDay);
                                   }};
};
} // namespace

class TimedSpeechSchedulerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Marking goes by the minute, speaking by the second. The check at 08:10:03 marks the row of
    // 08:10:05 as well, yet that row is not spoken at 08:10:04, only from 08:10:05 on.
    void marksTheMinuteAndSpeaksEachRowOnceAfterItsSecond()
    {
        Timed s({once(QStringLiteral("早操"), QStringLiteral("08:10:05"), QStringLiteral("3"), 1),
                 once(QStringLiteral("课间"), QStringLiteral("08:10:00"), QStringLiteral("3"), 2),
                 once(QStringLiteral("午饭"), QStringLiteral("11:30:00"), QStringLiteral("3"), 3)});
        s.check(QStringLiteral("08:10:03"));
        QCOMPARE(s.target.stateOf(QStringLiteral("早操"), QStringLiteral("08:10:05")), State::Delayed);
        QCOMPARE(s.target.stateOf(QStringLiteral("午饭"), QStringLiteral("11:30:00")), State::Waiting);

        // The priority-0 row first; the other not before its own second.
        s.dispatch(QStringLiteral("08:10:04"));
        QCOMPARE(s.target.spoken, QStringList({QStringLiteral("课间@08:10:00")}));
        QCOMPARE(s.target.panel, QStringLiteral("播音任务 08:10,课间"));
        QCOMPARE(s.target.waitingStatus, QStringLiteral("（待播任务:2条）"));
        // A second dispatch in the same second must find nothing: 课间 is spoken already and 早操 is
        // still a second away.
        s.dispatch(QStringLiteral("08:10:04"));
        QCOMPARE(s.target.spoken.size(), 1);
        s.dispatch(QStringLiteral("08:10:05"));
        QCOMPARE(s.target.spoken.last(), QStringLiteral("早操@08:10:05"));
        QCOMPARE(s.target.stateOf(QStringLiteral("早操"), QStringLiteral("08:10:05")), State::Spoken);

        // Later ticks of the same minute mark and speak nothing again.
        s.check(QStringLiteral("08:10:13"));
        s.check(QStringLiteral("08:10:23"));
        s.dispatch(QStringLiteral("08:10:26"));
        QCOMPARE(s.target.spoken.size(), 2);
        QCOMPARE(s.target.stateOf(QStringLiteral("课间"), QStringLiteral("08:10:00")), State::Spoken);
    }

    // The window closes at W, the occurrence plus its delay in minutes plus one more minute. For
    // 08:10:00 with delay 0 that is 08:11:00, with delay 120 it is 10:11:00. A delay that is no
    // number counts as 0.
    void waitsWhileBusyAndExpiresAtTheEndOfItsWindow_data()
    {
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("stillOpen");
        QTest::addColumn<QString>("closed");
        QTest::newRow("no delay: at W neither")
            << QStringLiteral("0") << QStringLiteral("08:11:00") << QStringLiteral("08:11:01");
        QTest::newRow("120 minutes") << QStringLiteral("120") << QStringLiteral("10:10:59")
                                     << QStringLiteral("10:11:01");
        QTest::newRow("no number counts no delay")
            << QStringLiteral("x") << QStringLiteral("08:10:59") << QStringLiteral("08:11:01");
    }
    void waitsWhileBusyAndExpiresAtTheEndOfItsWindow()
    {
        QFETCH(QString, delay);
        QFETCH(QString, stillOpen);
        QFETCH(QString, closed);
        Timed s({once(QStringLiteral("铃"), QStringLiteral("08:10:00"), delay, 1)});
        s.check(QStringLiteral("08:10:01"));
        // With the first flag false the dispatcher may not speak, and the row stays Delayed for a
        // later tick instead of being lost.
        s.scheduler.tmrDelay(at(QStringLiteral("08:10:04")), false, true);
        QVERIFY(s.target.spoken.isEmpty());

        s.dispatch(stillOpen);
        // W itself belongs to neither side: speaking needs a time before it, expiring a time after
        // it. At 08:11:00 the row is still Delayed, at 08:11:01 it is Expired.
        const bool exactlyAtW = stillOpen == QStringLiteral("08:11:00");
        QCOMPARE(s.target.stateOf(QStringLiteral("铃"), QStringLiteral("08:10:00")),
                 exactlyAtW ? State::Delayed : State::Spoken);
        // A row spoken inside its window has nothing left to expire, so only the row tested at W
        // goes on to its closing time.
        if (!exactlyAtW)
            return;
        s.dispatch(closed);
        QCOMPARE(s.target.stateOf(QStringLiteral("铃"), QStringLiteral("08:10:00")), State::Expired);
        QVERIFY(s.target.spoken.isEmpty());
    }

    void catchesUpAMinuteOnWhichNoTickFell()
    {
        // The delays of 3 matter: 甲 stays open until 08:14:00 and can still be spoken at 08:12:41.
        // With delay 0 its window would have closed at 08:11:00.
        Timed s({once(QStringLiteral("甲"), QStringLiteral("08:10:00"), QStringLiteral("3"), 1),
                 once(QStringLiteral("乙"), QStringLiteral("08:11:00"), QStringLiteral("3"), 2),
                 once(QStringLiteral("丙"), QStringLiteral("08:12:30"), QStringLiteral("0"), 3)});
        // Sets the time up to which minutes count as handled; the next tick has to cover
        // everything from here to 08:12:40.
        s.check(QStringLiteral("08:09:55"));
        // The window was blocked: the next tick comes at 08:12:40.
        s.check(QStringLiteral("08:12:40"));
        for (const auto &[name, time] : {std::pair{"甲", "08:10:00"}, {"乙", "08:11:00"}, {"丙", "08:12:30"}})
            QCOMPARE(s.target.stateOf(QString::fromUtf8(name), QString::fromLatin1(time)), State::Delayed);
        // Each dispatch speaks one row, the earliest first, so three rows need three ticks.
        s.dispatch(QStringLiteral("08:12:41"));
        s.dispatch(QStringLiteral("08:12:44"));
        s.dispatch(QStringLiteral("08:12:47"));
        QCOMPARE(s.target.spoken, QStringList({QStringLiteral("甲@08:10:00"), QStringLiteral("乙@08:11:00"),
                                               QStringLiteral("丙@08:12:30")}));
    }

    // A tick outside timed mode marks nothing but still moves the handled time on, so the tick at
    // 08:11:02 no longer looks at 08:10. The row's window is open until 08:14:00, so Waiting here
    // means it was never marked, not that it ran out.
    void marksNothingOutsideTimedModeAndDoesNotReplayThatTimeLater()
    {
        Timed s({once(QStringLiteral("甲"), QStringLiteral("08:10:00"), QStringLiteral("3"), 1)});
        s.scheduler.tmrTTScheck(at(QStringLiteral("08:10:02")), false, true);
        s.scheduler.tmrTTScheck(at(QStringLiteral("08:10:12")), true, false);
        s.check(QStringLiteral("08:11:02"));
        QCOMPARE(s.target.stateOf(QStringLiteral("甲"), QStringLiteral("08:10:00")), State::Waiting);
    }

    // The window of 23:59:00 with delay 3 reaches to 00:03:00 of the next day, so the change of
    // date must not throw the old list away while that row is open. The list starts at 23:50:00,
    // which leaves 00:01:00 out of the old day.
    void aTaskAtTwentyThreeFiftyNineIsSpokenAfterMidnight()
    {
        Timed s({once(QStringLiteral("晚安"), QStringLiteral("23:59:00"), QStringLiteral("3"), 1),
                 once(QStringLiteral("早安"), QStringLiteral("00:01:00"), QStringLiteral("3"), 2)},
                QStringLiteral("23:50:00"));
        s.check(QStringLiteral("23:58:58"));
        // A speech runs from 23:59 to past midnight; the checker's first
        // ticks of the new day keep the old list while its row is open.
        s.clockNow = at(QStringLiteral("00:00:05"), 1);
        s.check(QStringLiteral("00:00:05"), 1);
        QVERIFY(s.rebuilds.isEmpty());
        QCOMPARE(s.target.stateOf(QStringLiteral("晚安"), QStringLiteral("23:59:00")), State::Delayed);
        s.dispatch(QStringLiteral("00:00:06"), 1);
        QCOMPARE(s.target.spoken, QStringList({QStringLiteral("晚安@23:59:00")}));

        // The new day's list comes once nothing of the old day is open; it
        // holds the day from its midnight, and the passed minutes are handled.
        s.clockNow = at(QStringLiteral("00:01:15"), 1);
        // This one tick does both steps: it rebuilds for Sunday from midnight and then marks
        // 00:01:00, so the dispatch a second later can speak it.
        s.check(QStringLiteral("00:01:15"), 1);
        QCOMPARE(s.rebuilds, QList<bool>({true}));
        QCOMPARE(s.list.date(), saturday.addDays(1));
        s.dispatch(QStringLiteral("00:01:16"), 1);
        QCOMPARE(s.target.spoken.last(), QStringLiteral("早安@00:01:00"));
        s.check(QStringLiteral("00:01:25"), 1);
        QCOMPARE(s.rebuilds.size(), 1);
    }

    // Unlike the step past midnight, a step back does not wait for open rows: 甲 is Delayed and
    // open until 10:11:00, and the list is replaced all the same. The flag is false, so the new
    // list counts from 08:10:12 and not from midnight.
    void aClockSetBackToAnEarlierDayRebuildsAtOnce()
    {
        Timed s({once(QStringLiteral("甲"), QStringLiteral("08:10:00"), QStringLiteral("120"), 1)});
        s.check(QStringLiteral("08:10:02"));
        s.clockNow = at(QStringLiteral("08:10:12"), -1);
        s.check(QStringLiteral("08:10:12"), -1);
        QCOMPARE(s.rebuilds, QList<bool>({false}));
        QCOMPARE(s.list.date(), saturday.addDays(-1));
    }

    void aRowWithNothingToSpeakEndsAtOnceAndTheNextRowSpeaks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("nameRefused");
        QTest::newRow("content missing, empty or unreadable") << int(Start::Unspeakable) << false;
        QTest::newRow("rate not a number") << int(Start::Failed) << false;
        // The target would answer Started here, so the row can end only through its refused name.
        QTest::newRow("name fails the name test") << int(Start::Started) << true;
    }
    void aRowWithNothingToSpeakEndsAtOnceAndTheNextRowSpeaks()
    {
        QFETCH(int, answer);
        QFETCH(bool, nameRefused);
        Timed s({once(QStringLiteral("坏"), QStringLiteral("08:10:00"), QStringLiteral("3"), 1),
                 once(QStringLiteral("好"), QStringLiteral("08:10:00"), QStringLiteral("3"), 2)});
        // nullopt from the reader means the name was refused, where an empty string would mean no
        // content. Tasks and build time are those of the constructor, so the rows still match the
        // list the scheduler was told of.
        if (nameRefused)
            s.list = TodaySpeechList::build(s.tasks, SpeechTaskFixtures::saturdayAt(8 * 3600),
                                            [](const QString &name) -> std::optional<QString> {
                                                if (name == QStringLiteral("坏"))
                                                    return std::nullopt;
                                                return QStringLiteral("words");
                                            });
        s.target.answers.insert(QStringLiteral("坏"), Start(answer));
        s.check(QStringLiteral("08:10:02"));
        // One dispatch must end the bad row and go on to the good one. If it stopped after the bad
        // row, 好 would have to wait for another tick.
        s.dispatch(QStringLiteral("08:10:03"));
        QCOMPARE(s.target.stateOf(QStringLiteral("坏"), QStringLiteral("08:10:00")), State::Expired);
        QCOMPARE(s.target.spoken, QStringList({QStringLiteral("好@08:10:00")}));
        QCOMPARE(s.target.logLines.size(), 1);
        QVERIFY(s.target.logLines[0].contains(QStringLiteral("坏")));
        s.dispatch(QStringLiteral("08:10:06"));
        QCOMPARE(s.target.spoken.size(), 1);
    }

    void theDispatcherMarksTheMinuteBeforeTheCheckerComes()
    {
        Timed s({once(QStringLiteral("铃"), QStringLiteral("08:10:00"), QStringLiteral("0"), 1)});
        s.check(QStringLiteral("08:09:58"));
        // No check has seen 08:10 yet; with the last flag true the dispatcher marks the minute
        // itself and speaks in the same tick.
        s.scheduler.tmrDelay(at(QStringLiteral("08:10:01")), true, true);
        QCOMPARE(s.target.spoken, QStringList({QStringLiteral("铃@08:10:00")}));
        s.check(QStringLiteral("08:10:08"));
        // At 08:10:10 the window is still open until 08:11:00, so a row marked a second time by
        // the check before would be spoken twice.
        s.scheduler.tmrDelay(at(QStringLiteral("08:10:10")), true, true);
        QCOMPARE(s.target.spoken.size(), 1);
    }

    // Asks for both conditions: before the check the row is merely Waiting, and at 08:11:00, the
    // window's end, dueRowOpen() is false just as the dispatcher no longer speaks.
    void aHandOverNeedsADueRowWithAnOpenWindow()
    {
        Timed s({once(QStringLiteral("甲"), QStringLiteral("08:10:00"), QStringLiteral("0"), 1)});
        QVERIFY(!s.scheduler.dueRowOpen(at(QStringLiteral("08:10:02"))));
        s.check(QStringLiteral("08:10:02"));
        QVERIFY(s.scheduler.dueRowOpen(at(QStringLiteral("08:10:30"))));
        QVERIFY(!s.scheduler.dueRowOpen(at(QStringLiteral("08:11:00"))));
    }

    void showsTheTextsOfTheConsole()
    {
        QCOMPARE(TimedSpeechScheduler::wordCountText(QStringLiteral("上课了")), QStringLiteral(" 字数:3"));
        // Whole days drop out and seconds are cut off: 86465 leaves 65 seconds, shown as 00:01.
        QCOMPARE(TimedSpeechScheduler::clockText(86400 + 65), QStringLiteral("00:01"));
    }
};

QTEST_GUILESS_MAIN(TimedSpeechSchedulerTest)
#include "timedspeechscheduler_test.moc"
