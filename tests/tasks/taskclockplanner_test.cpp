/*
 * Feeds the planner one moment after another and checks the actions and log lines it returns, with
 * no task clock or window involved. A small driver keeps what must last between calls: it hands in
 * the state, the day's records and the running task's end time, stores what comes back, and renews
 * the records when a plan reports a new day. The actions are gathered and turned into short texts
 * such as fade@10:00:24 for comparison. Besides the single cases, two tests run through whole days
 * with fixed random seeds and count starts and stops for each task.
 */
#include "tasks/taskclockplanner.h"
#include "tasks/timeofday.h"

#include "fakes/fakeclock.h"
#include "fakes/tempprogramfolder.h"

#include <QRandomGenerator>
#include <QTest>

namespace {
using Kind = TaskClockAction::Kind;
const QDate monday(2026, 5, 4);

// Builds local time, so on a day with a clock change the same hour can be missing or come twice;
// the daylight saving test depends on this.
QDateTime at(int h, int m, int s, int ms = 0, const QDate &day = monday)
{
    return QDateTime(day, QTime(h, m, s, ms));
}

// The fields hold other things than their names say: time is the start, duration the end time as
// text and type the volume. An end earlier than the start means that the task runs over midnight.
MediaTask task(const QString &name, const QString &start, const QString &end, const QString &volume = "80")
{
    MediaTask t;
    t.name = name;
    t.time = start;
    t.duration = end;
    t.type = volume;
    t.device = QStringLiteral("每天");
    t.remind = QStringLiteral("开");
    return t;
}

// Stands in for the main window: builds the context, plans, and carries the
// actions out on its own copy of the state the window keeps.
struct Station {
    QList<MediaTask> tasks;
    WorkingPeriod period;
    bool pictureShowOn = false;
    bool speechBusy = false;
    bool personalVolume = true;

    // today and state must fit together. A plan reads both, and renew() replaces the records while
    // state keeps the seconds already handled, so nothing is handled twice on account of a new
    // day.
    TodayTasks today;
    TaskClockState state;
    // Empty means that no task runs. The planner gets it with each call, and it outlives renew(),
    // which is how a task begun yesterday can still end today.
    QString taskEndTime;
    bool dayStopped = false;
    QList<TaskClockAction> done;
    QStringList log;

    explicit Station(QList<MediaTask> t, WorkingPeriod p = {})
        : tasks(std::move(t)),
          period(p)
    {
        renew(monday);
    }

    // Assigns into the same object, so the address given to the planner stays valid. It must run
    // again when period or day changes; one test changes the period without it on purpose.
    void renew(const QDate &day) { today = TodayTasks::build(tasks, day, period); }

    void tick(const QDateTime &now)
    {
        if (dayStopped) // the task clock is off
            return;
        // The first plan may stop at the date change. Its actions and state have been taken over
        // by planAt, so the second plan goes on from there with the new records and repeats
        // nothing. One renewal has to be enough; the check fails the test otherwise.
        TaskClockPlan plan = planAt(now);
        if (plan.newDay) {
            renew(now.date());
            plan = planAt(now);
            QVERIFY(!plan.newDay);
        }
    }

    TaskClockPlan planAt(const QDateTime &now)
    {
        // Filled by position, so the order must match the struct's fields. The records go in as a
        // pointer and must live through the call.
        const TaskClockContext c{now, state, &today, period, taskEndTime, pictureShowOn, speechBusy, personalVolume};
        TaskClockPlan plan = TaskClockPlanner::plan(c);
        // Taken over even when the plan stops at a new day; otherwise the next plan would hand out
        // the same seconds again.
        state = plan.state;
        log += plan.log;
        // Carried out in the order given, which decides the result: of two starts in one plan the
        // later sets the end time that stays. A fade-out and a picture show change nothing that
        // this driver keeps.
        for (const TaskClockAction &a : plan.actions) {
            done.append(a);
            if (a.kind == Kind::StartTask)
                taskEndTime = a.endTime;
            else if (a.kind == Kind::EndTask)
                taskEndTime.clear();
            else if (a.kind == Kind::StopDay) {
                taskEndTime.clear();
                dayStopped = true;
            }
        }
        return plan;
    }

    // Ticks once in the middle of every second from `from` to `to`.
    void tickEverySecond(const QDateTime &from, const QDateTime &to)
    {
        // The bound is compared with the middle of a second, so the second `to` itself gets no
        // tick: from 10:00:00 to 10:00:05 there are five, at 00.5 to 04.5. A test that needs an
        // action must set `to` at least one second behind it.
        for (QDateTime t = from.addMSecs(500); t <= to; t = t.addSecs(1))
            tick(t);
    }

    // "kind@HH:mm:ss" of every action, names for starts.
    QStringList trace() const
    {
        QStringList out;
        for (const TaskClockAction &a : done) {
            // Indexed by the number of the action's kind, so the words must stand in the order of
            // the enum.
            static const QStringList kinds = {"start", "fade", "end", "show", "stop"};
            QString s = kinds.at(int(a.kind)) + QLatin1Char('@') + a.second.toString(QStringLiteral("HH:mm:ss"));
            // The record number is looked up when trace() is called, in the records of that
            // moment. This works across a renewal as long as the new day's records have the same
            // order as the old.
            if (a.kind == Kind::StartTask)
                s += QLatin1Char(' ') + today.records.at(a.record).task.name;
            out.append(s);
        }
        return out;
    }
};
} // namespace

class TaskClockPlannerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and each data row, and cleanup() after it, also when it
    // failed. Every case thus gets a fresh program folder.
    void init() { m_folder.emplace(); }
    void cleanup() { m_folder.reset(); }

    void startsFadesAndEndsATask()
    {
        // The end time is 10:00:30: the fade comes six seconds before it at 10:00:24, and the end
        // one second after it at 10:00:31, so the last second is still played in full.
        Station st({task("news", "10:00:00", "10:00:30")});
        st.tickEverySecond(at(9, 59, 58), at(10, 0, 40));
        QCOMPARE(st.trace(), (QStringList{"start@10:00:00 news", "fade@10:00:24", "end@10:00:31"}));
        QVERIFY(st.taskEndTime.isEmpty());
    }

    void catchesUpASecondInWhichNoTickFell()
    {
        Station st({task("bell", "10:00:00", "10:00:10"), task("late bell", "10:00:01", "10:00:10")});
        // Handles 09:59:59, so the next tick has two seconds to work through. Each action must
        // carry the second it was due in, not that of the tick, and the start at 10:00:00 comes
        // first.
        st.tick(at(9, 59, 59, 100));
        st.tick(at(10, 0, 1, 300)); // 1.2 s later: 10:00:00 had no tick
        st.tick(at(10, 0, 1, 900)); // a second tick in the same second does nothing
        QCOMPARE(st.trace(), (QStringList{"start@10:00:00 bell", "start@10:00:01 late bell"}));
        st.tick(at(10, 0, 5, 100)); // 3 s gap: fade (10:00:04) caught up too
        QCOMPARE(st.trace().last(), QStringLiteral("fade@10:00:04"));
        // Short gaps are caught up silently. Longer ones, as in the gap tests below, are judged as
        // a whole and logged.
        QVERIFY(st.log.isEmpty());
    }

    void endIsCaughtUpToo()
    {
        Station st({task("bell", "10:00:00", "10:00:10")});
        st.tickEverySecond(at(9, 59, 59), at(10, 0, 9));
        st.tick(at(10, 0, 13, 200)); // end second 10:00:11 had no tick
        QCOMPARE(st.trace(), (QStringList{"start@10:00:00 bell", "fade@10:00:04", "end@10:00:11"}));
    }

    // A gap of the clock's seconds (the timer stood still, the machine slept,
    // the clock was set forward): a task whose start passed and whose end has
    // not starts when the clock sees the gap, late and logged; one whose end
    // passed too is logged as missed; the running task ends when its end passed.
    void judgesTheSecondsPassedInAGap_data()
    {
        QTest::addColumn<int>("gapSeconds"); // from the last tick at 09:59:58.500
        QTest::addColumn<QString>("end");    // of the task starting at 09:59:59
        QTest::addColumn<QStringList>("trace");
        QTest::addColumn<QString>("logged");
        QTest::newRow("6 s, end open") << 6 << "10:30:00" << QStringList{"start@10:00:04 gap"}
                                       << "任务「gap」（09:59:59-10:30:00）的开始时间在停顿中已过，晚了5秒开始";
        // The end in this row belongs to the task that was running until 10:00:00. The task called
        // gap, started and over within the pause, gets no action, just a log line.
        QTest::newRow("6 s, end passed") << 6 << "10:00:02" << QStringList{"end@10:00:04"}
                                         << "任务「gap」（09:59:59-10:00:02）的时间在停顿中已过，没有播放";
        QTest::newRow("1 min, end open") << 60 << "11:00:00" << QStringList{"start@10:00:58 gap"} << "晚了59秒开始";
        QTest::newRow("1 min, end passed") << 60 << "10:00:30" << QStringList{"end@10:00:58"} << "没有播放";
        QTest::newRow("2 h, end open") << 7200 << "13:00:00" << QStringList{"start@11:59:58 gap"}
                                       << "晚了1小时59分59秒开始";
        // The fade was due at 11:59:56, two seconds before the clock sees the gap. It is made up
        // at once, in the same second as the late start.
        QTest::newRow("2 h, end in the next seconds: fades at once")
            << 7200 << "12:00:02" << QStringList{"start@11:59:58 gap", "fade@11:59:58"} << "晚了";
        QTest::newRow("2 h, end passed") << 7200 << "11:00:00" << QStringList{"end@11:59:58"} << "没有播放";
    }
    void judgesTheSecondsPassedInAGap()
    {
        QFETCH(int, gapSeconds);
        QFETCH(QString, end);
        QFETCH(QStringList, trace);
        QFETCH(QString, logged);
        Station st({task("running", "09:00:00", "10:00:00"), task("gap", "09:59:59", end)});
        st.tickEverySecond(at(8, 59, 59), at(9, 59, 58));
        // Drops the running task's start and its fade-out of 09:59:54, so trace() shows just what
        // the gap brings.
        st.done.clear();
        // With 6 s this is 10:00:04.5. The start due at 09:59:59 is then 5 s late, as the logged
        // text says, and the action carries the second 10:00:04.
        st.tick(at(9, 59, 58, 500).addSecs(gapSeconds));
        // A late start replaces the running task as any start does: the running one gets no end.
        QCOMPARE(st.trace(), trace);
        QVERIFY2(st.log.join('\n').contains(logged), qPrintable(st.log.join('\n')));
        // The line about the pause comes first and those about single tasks follow it.
        QVERIFY(st.log.first().startsWith(QStringLiteral("时钟停顿了")));
        // Nothing of the gap comes again.
        const qsizetype done = st.done.size();
        st.tick(at(9, 59, 58, 500).addSecs(gapSeconds + 1));
        QCOMPARE(st.done.size(), done);
    }

    void ofTwoTasksDueInOneGapTheOneStartedLastStays()
    {
        // Listed out of time order, so the start times must decide: 10:20 is later than 10:10, and
        // that task stays although it stands first in the list. At 11:00 it is 40 minutes late.
        // The third task is over by then and cannot replace it.
        Station st({task("later", "10:20:00", "12:00:00"), task("first", "10:10:00", "12:00:00"),
                    task("over", "10:30:00", "10:40:00")});
        st.tick(at(10, 0, 0, 200));
        st.tick(at(11, 0, 0, 200));
        QCOMPARE(st.trace(), QStringList{"start@11:00:00 later"});
        QCOMPARE(st.taskEndTime, QStringLiteral("12:00:00"));
        const QString log = st.log.join('\n');
        QVERIFY(
            log.contains(QStringLiteral("任务「later」（10:20:00-12:00:00）的开始时间在停顿中已过，晚了40分0秒开始")));
        QVERIFY(log.contains(
            QStringLiteral("任务「first」（10:10:00-12:00:00）的开始时间在停顿中已过，由随后开始的「later」取代")));
        QVERIFY(log.contains(QStringLiteral("任务「over」（10:30:00-10:40:00）的时间在停顿中已过，没有播放")));
    }

    void aGapOverMidnightJudgesBothDays()
    {
        Station st({task("night", "23:50:00", "00:30:00"), task("dawn", "00:10:00", "00:20:00")});
        st.tick(at(23, 40, 0, 500));
        // Needs both plans of one tick. The first judges the old day up to midnight, the second
        // the new day after renewal. Both starts carry 00:15:00, and the second one's end time,
        // 00:20:00, is what remains.
        st.tick(at(0, 15, 0, 500, monday.addDays(1)));
        // The night task starts late on the old day's records, the dawn task replaces it on the new day's.
        QCOMPARE(st.trace(), (QStringList{"start@00:15:00 night", "start@00:15:00 dawn"}));
        QCOMPARE(st.taskEndTime, QStringLiteral("00:20:00"));
        QCOMPARE(st.today.date, monday.addDays(1));
    }

    void aGapPastTheWorkingPeriodStartsNothingAndStopsTheDay()
    {
        // The task's end, 19:00, is still open at 18:30, so by the gap rule alone it would start
        // late. The period, over since 18:00, comes first. The stop carries the second of the
        // tick, not 18:00:01.
        Station st({task("evening", "17:50:00", "19:00:00")}, WorkingPeriod{true, 8 * 3600, 18 * 3600});
        st.tick(at(17, 40, 0));
        st.tick(at(18, 30, 0));
        QCOMPARE(st.trace(), QStringList{"stop@18:30:00"});
        QVERIFY(st.log.join('\n').contains(QStringLiteral("工作时段也已结束")));
    }

    void gapsOfUpToAMinuteOverAWholeDayLoseNoTask()
    {
        // A fixed seed gives the same tasks and gaps on each run, so a failure can be repeated.
        QRandomGenerator rng(20260505);
        QList<MediaTask> tasks;
        QList<int> starts;
        for (int i = 0; i < 280; ++i) {
            // Starts lie at least 241 s apart and tasks last 120 to 179 s, so no two overlap. As a
            // gap is 60 s at most, it cannot pass over a whole task, and each one is still open
            // when the clock sees its start.
            starts.append(300 + i * 300 + int(rng.bounded(60)));
            tasks.append(task(QString::number(i), TimeOfDay::text(starts.last()),
                              TimeOfDay::text(starts.last() + 120 + int(rng.bounded(60)))));
        }
        Station st(tasks);
        QDateTime now = at(0, 0, 0, 300);
        while (now < at(23, 59, 0)) {
            st.tick(now);
            // About one step in eight is a gap of 5 to 60 s; the others take 0.9 to 1.1 s, which
            // now and then leaves a second without a tick.
            now =
                now.addMSecs(rng.bounded(8) == 0 ? 5000 + qint64(rng.bounded(55001)) : 900 + qint64(rng.bounded(201)));
        }
        // Each task starts once, at most a gap late, and stops once: by its end, or
        // replaced by the next one when the gap passed its end and the next start.
        QList<int> started(280), stopped(280);
        int running = -1;
        for (const TaskClockAction &a : std::as_const(st.done)) {
            if (a.kind == Kind::StartTask) {
                if (running >= 0)
                    ++stopped[running];
                // Tasks are named after their index, which turns the name back into a place in
                // starts. End actions are counted for the task that started last.
                running = st.today.records.at(a.record).task.name.toInt();
                const int late = TimeOfDay::ofTime(a.second.time()) - starts.at(running);
                QVERIFY2(late >= 0 && late <= 60, qPrintable(QString::number(running)));
                ++started[running];
            } else if (a.kind == Kind::EndTask) {
                QVERIFY(running >= 0);
                ++stopped[running];
                running = -1;
            }
        }
        for (int i = 0; i < 280; ++i) {
            QCOMPARE(started.at(i), 1);
            QCOMPARE(stopped.at(i), 1);
        }
    }

    // The days daylight saving begins and ends (TZ=Europe/Berlin), ticked every
    // second of real time: a start second the clock skips counts as the first
    // second after the skipped hour (an end skipped too keeps the task's
    // length); a second the clock shows twice starts its task once.
    void daylightSavingDays_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QStringList>("task"); // name, start, end
        QTest::addColumn<QStringList>("trace");
        QTest::addColumn<QString>("logged");
        const QDate spring(2026, 3, 29), autumn(2026, 10, 25);
        // The clock jumps from 02:00 to 03:00, so both times are missing. The start moves to
        // 03:00:00 and the length of five minutes is kept: the end time becomes 03:05:00, with the
        // fade at 03:04:54 and the end at 03:05:01.
        QTest::newRow("spring, start and end skipped")
            << spring << QStringList{"bell", "02:30:00", "02:35:00"}
            << QStringList{"start@03:00:00 bell", "fade@03:04:54", "end@03:05:01"}
            << "夏令时：今天没有 02:30:00，任务「bell」在 03:00:00 开始";
        // Just the start is moved here. The end, 03:15, exists that day and stays, so the task
        // plays 15 minutes.
        QTest::newRow("spring, start skipped")
            << spring << QStringList{"half", "02:45:00", "03:15:00"}
            << QStringList{"start@03:00:00 half", "fade@03:14:54", "end@03:15:01"} << "夏令时：今天没有 02:45:00";
        // The fade second, 02:14:54, is skipped together with the end, so no fade appears. The
        // task ends with the first second after the jump.
        QTest::newRow("spring, end skipped") << spring << QStringList{"night", "01:30:00", "02:15:00"}
                                             << QStringList{"start@01:30:00 night", "end@03:00:00"} << "夏令时切换";
        // The clock falls back from 02:59:59 to 02:00:00, which is the 3599 s in the log. The task
        // has run in the first pass, and 02:30:00 in the second must not start it again.
        QTest::newRow("autumn, start repeated")
            << autumn << QStringList{"bell", "02:30:00", "02:35:00"}
            << QStringList{"start@02:30:00 bell", "fade@02:34:54", "end@02:35:01"} << "夏令时结束，时钟拨回了3599秒";
        // The task goes on through both passes until the clock really gets past 03:00. 02:59:54
        // comes twice, but the fade-out appears once.
        QTest::newRow("autumn, over the repeated hour")
            << autumn << QStringList{"hour", "02:00:00", "03:00:00"}
            << QStringList{"start@02:00:00 hour", "fade@02:59:54", "end@03:00:01"} << "夏令时结束";
    }
    void daylightSavingDays()
    {
        QFETCH(QDate, day);
        QFETCH(QStringList, task);
        QFETCH(QStringList, trace);
        QFETCH(QString, logged);
        // Where 02:30 exists on that morning, the zone skips no hour and the expected seconds
        // cannot come out, so the row is skipped rather than failed.
        if (QDateTime(QDate(2026, 3, 29), QTime(2, 30)).isValid())
            QSKIP("needs a time zone with daylight saving (TZ=Europe/Berlin)");
        // The leading :: is needed, as the fetched list named task hides the function of the same
        // name.
        Station st({::task(task.at(0), task.at(1), task.at(2))});
        // The constructor built the records for Monday. They must belong to the day being ticked,
        // and the log line about a moved start also comes from this day's plan.
        st.renew(day);
        st.tickEverySecond(at(1, 29, 58, 0, day), at(3, 30, 0, 0, day));
        QCOMPARE(st.trace(), trace);
        QVERIFY2(st.log.join('\n').contains(logged), qPrintable(st.log.join('\n')));
    }

    void aClockSetBackRepeatsNothing()
    {
        Station st({task("bell", "10:00:04", "10:00:30")});
        st.tickEverySecond(at(10, 0, 0), at(10, 0, 5));
        QCOMPARE(st.trace(), QStringList{"start@10:00:04 bell"});
        st.tick(at(10, 0, 3, 500)); // set back 2 s
        // The start second comes a second time and must not start the task again. The seconds seen
        // before are passed over until the clock gets beyond them, and the step back is logged
        // once, not with each tick.
        st.tick(at(10, 0, 4, 500));
        st.tick(at(10, 0, 5, 500));
        QCOMPARE(st.done.size(), 1);
        QCOMPARE(st.log.size(), 1);
        st.tickEverySecond(at(10, 0, 6), at(10, 0, 32));
        QCOMPARE(st.trace(), (QStringList{"start@10:00:04 bell", "fade@10:00:24", "end@10:00:31"}));
        QCOMPARE(st.log.size(), 1);
    }

    void aClockCorrectedFarBackGoesOnFromNow()
    {
        Station st({task("bell", "08:00:00", "08:00:10")});
        // At ten the task is long over, so nothing starts. After a step of two hours, waiting for
        // the old time would leave the clock dead until ten; it takes up the new time instead and
        // starts the task at eight.
        st.tickEverySecond(at(10, 0, 0), at(10, 0, 2));
        st.tickEverySecond(at(7, 59, 59), at(8, 0, 1)); // two hours back
        QCOMPARE(st.trace(), QStringList{"start@08:00:00 bell"});
        QCOMPARE(st.log.size(), 1);
    }

    void endsATaskThatEndsAtTheLastSecondOfTheDay()
    {
        // The second after the end time is 00:00:00 of the next day. The end must therefore
        // survive the renewal of the records, which it does because the end time is kept beside
        // them.
        Station st({task("late", "23:59:50", "23:59:59")});
        st.tickEverySecond(at(23, 59, 49), at(0, 0, 2, 0, monday.addDays(1)));
        QCOMPARE(st.trace(), (QStringList{"start@23:59:50 late", "fade@23:59:53", "end@00:00:00"}));
        QCOMPARE(st.today.date, monday.addDays(1));
    }

    void fadesAndEndsATaskAcrossMidnight()
    {
        // The fade is reckoned across midnight: 00:00:02 less 6 s is 23:59:56, one second after
        // the start. The end falls on the new day at 00:00:03.
        Station st({task("night", "23:59:55", "00:00:02")});
        st.tickEverySecond(at(23, 59, 54), at(23, 59, 59));
        st.tick(at(0, 0, 0, 200, monday.addDays(1))); // 23:59:59 and 00:00:00 in one tick
        st.tickEverySecond(at(0, 0, 1, 0, monday.addDays(1)), at(0, 0, 5, 0, monday.addDays(1)));
        QCOMPARE(st.trace(), (QStringList{"start@23:59:55 night", "fade@23:59:56", "end@00:00:03"}));
    }

    void stopsPlanningAtANewDateUntilTheDayIsRenewed()
    {
        Station st({task("bell", "00:00:00", "00:00:10")});
        st.tick(at(23, 59, 59, 500));
        // Calls the planner directly, because the driver's tick would renew the records at once
        // and hide the state in between.
        const TaskClockContext c{at(0, 0, 0, 400, monday.addDays(1)), st.state, &st.today, {}, {}, false, false, true};
        const TaskClockPlan plan = TaskClockPlanner::plan(c);
        QVERIFY(plan.newDay);
        // The bell is due at 00:00:00, yet nothing is planned from the old records. The last
        // handled second stays at 23:59:59, so midnight is still open for the plan after renewal.
        QVERIFY(plan.actions.isEmpty());
        QCOMPARE(plan.state.seconds.last().value(), HandledSeconds::wallSecond(at(23, 59, 59)));
    }

    void goesOnWhenTheDayWasRenewedBeforeItsLastSecondsWereHandled()
    {
        // The housekeeping tick saw the new date first and renewed today's
        // records while 23:59:59 was still to be handled.
        Station st({task("dawn", "00:00:00", "00:10:00")});
        st.tick(at(23, 59, 58, 500));
        st.renew(monday.addDays(1));
        st.tick(at(0, 0, 0, 300, monday.addDays(1)));
        QCOMPARE(st.trace(), QStringList{"start@00:00:00 dawn"});
        // One line for the odd second that the renewed records no longer cover. The next tick must
        // not write it again.
        QCOMPARE(st.log.size(), 1);
        st.tick(at(0, 0, 1, 300, monday.addDays(1)));
        QCOMPARE(st.log.size(), 1);
    }

    void twoTasksInTheSameSecondStartInTurnAndTheLastStays()
    {
        // The first task's fade would be due at 10:00:00, six seconds before its end. It does not
        // appear, as the second start in that second has already replaced the end time.
        Station st({task("first", "10:00:00", "10:00:06"), task("second", "10:00:00", "10:00:20")});
        st.tickEverySecond(at(10, 0, 0), at(10, 0, 22));
        QCOMPARE(st.trace(),
                 (QStringList{"start@10:00:00 first", "start@10:00:00 second", "fade@10:00:14", "end@10:00:21"}));
    }

    void aTaskEndingSixSecondsAfterItsStartFadesAtOnce()
    {
        // The end less 6 s is the start second itself. The start must come first in it, since the
        // fade applies to the task it brings.
        Station st({task("short", "10:00:00", "10:00:06")});
        st.tickEverySecond(at(10, 0, 0), at(10, 0, 8));
        QCOMPARE(st.trace(), (QStringList{"start@10:00:00 short", "fade@10:00:00", "end@10:00:07"}));
    }

    void choosesTheVolume()
    {
        struct Case {
            bool speechBusy, personal;
            int volume;
            bool fadeIn;
        };
        // While a speech runs, the task's own 80 is chosen whatever the option says, and without a
        // fade-in. Otherwise the option decides between the task's 80 and the general 50.
        for (const Case c : {Case{false, true, 80, true}, Case{false, false, 50, true}, Case{true, false, 80, false},
                             Case{true, true, 80, false}}) {
            Station st({task("t", "10:00:00", "10:30:00", "80")});
            st.speechBusy = c.speechBusy;
            st.personalVolume = c.personal;
            st.tick(at(10, 0, 0));
            QCOMPARE(st.done.size(), 1);
            QCOMPARE(st.done.at(0).volume, c.volume);
            QCOMPARE(st.done.at(0).fadeIn, c.fadeIn);
        }
    }

    void startsThePictureShowAtThePeriodStartUnlessATaskRuns()
    {
        const WorkingPeriod period{true, 8 * 3600, 18 * 3600};
        Station idle({task("later", "09:00:00", "09:10:00")}, period);
        idle.pictureShowOn = true;
        idle.tickEverySecond(at(7, 59, 59), at(8, 0, 1));
        QCOMPARE(idle.trace(), QStringList{"show@08:00:00"});

        // The task and the show are due in the same second, and the task wins; the show is not
        // made up for afterwards in these ticks.
        Station starting({task("opening", "08:00:00", "08:10:00")}, period);
        starting.pictureShowOn = true;
        starting.tickEverySecond(at(7, 59, 59), at(8, 0, 1));
        QCOMPARE(starting.trace(), QStringList{"start@08:00:00 opening"});

        Station running({}, period);
        running.pictureShowOn = true;
        // A set end time is all the planner needs to see a task as running; there is no record or
        // start action for it here.
        running.taskEndTime = QStringLiteral("08:30:00"); // started before the period by hand
        running.tickEverySecond(at(7, 59, 59), at(8, 0, 1));
        QVERIFY(running.done.isEmpty());

        // pictureShowOn keeps its default, false, so the start of the period brings nothing.
        Station off({}, period);
        off.tickEverySecond(at(7, 59, 59), at(8, 0, 1));
        QVERIFY(off.done.isEmpty());
    }

    void stopsTheDayOnceAfterTheWorkingPeriod()
    {
        Station st({task("t", "17:59:00", "18:10:00")}, WorkingPeriod{true, 8 * 3600, 18 * 3600});
        st.tickEverySecond(at(17, 58, 59), at(17, 59, 1));
        st.done.clear();
        // The ticks go on after the stop, but the driver drops them once dayStopped is set. The
        // last handled second therefore stays at 18:00:01, the first one outside the period.
        st.tickEverySecond(at(17, 59, 55), at(18, 0, 3));
        QCOMPARE(st.trace(), QStringList{"stop@18:00:01"});
        QVERIFY(st.taskEndTime.isEmpty());
        QCOMPARE(st.state.seconds.last().value(), HandledSeconds::wallSecond(at(18, 0, 1)));
    }

    void startsNothingOutsideTheWorkingPeriod()
    {
        Station st({task("early", "07:00:00", "07:10:00")});
        // Set past renew() on purpose: the records still hold the task as playable, so it is the
        // planner's own look at the period that must keep it from starting.
        st.period = WorkingPeriod{true, 8 * 3600, 18 * 3600}; // records built before the period was set
        st.tickEverySecond(at(6, 59, 59), at(7, 0, 1));
        QVERIFY(st.done.isEmpty());
    }

    void armedClockHandlesItsFirstSecond()
    {
        Station st({task("bell", "00:00:00", "00:00:10")});
        // Arming at 00:00:00.6 leaves that very second open. The first tick comes at 00:00:01.3
        // and still has to start the task due at 00:00:00, or a task would be lost when the clock
        // is started in its start second.
        st.state = TaskClockPlanner::armedAt(at(0, 0, 0, 600));
        st.tick(at(0, 0, 1, 300));
        QCOMPARE(st.trace(), QStringList{"start@00:00:00 bell"});
    }

    void aWholeDayOfIrregularTicksStartsAndEndsEveryTaskOnce()
    {
        QRandomGenerator rng(20260504);
        QList<MediaTask> tasks;
        QList<int> starts, ends;
        for (int i = 0; i < 300; ++i) {
            // Starts lie at least 228 s apart, and a task lasts 205 s at most, so it ends before
            // the next one begins. The shortest length is 6 s, which keeps the fade from falling
            // before the start. The last task is set apart: 23:59:30 to 00:00:30.
            const int start = 120 + i * 287 + int(rng.bounded(60));
            // The last task runs over midnight.
            const int end = i == 299 ? 30 : start + 6 + int(rng.bounded(200));
            starts.append(i == 299 ? 86370 : start);
            ends.append(end);
            tasks.append(task(QString::number(i), TimeOfDay::text(starts.last()), TimeOfDay::text(end)));
        }
        FakeClock clock(at(0, 0, 0, 300));
        Station st(tasks);
        QList<int> gaps;
        for (int i = 0; i < 8; ++i)
            gaps.append(int(rng.bounded(70000)));
        const int backStep = 50000;
        // Runs until 00:02:00 of the next day, long enough for the last task to end. The earliest
        // task of the list is due at 00:02:00 or later, so none starts a second time.
        for (int n = 0; appClock().now() < at(0, 2, 0, 0, monday.addDays(1)); ++n) {
            st.tick(appClock().now());
            // Steps of 0.9 to 1.4 s leave many seconds without a tick. The chosen steps of 3 s are
            // still short enough to be caught up without a log line, which is why the log holds
            // one line in the end.
            qint64 step = 900 + qint64(rng.bounded(501));
            if (gaps.contains(n))
                step = 3000;
            if (n == backStep)
                step = -2000;
            clock.advanceMs(step);
        }
        QVERIFY(!st.dayStopped);
        QCOMPARE(st.log.size(), 1); // the backward step
        QList<int> started(300), ended(300), faded(300);
        QString current;
        for (const TaskClockAction &a : st.done) {
            const int sec = TimeOfDay::ofTime(a.second.time());
            if (a.kind == Kind::StartTask) {
                // The other actions are matched to the task that started last, so its name is kept
                // until the next start.
                current = st.today.records.at(a.record).task.name;
                const int i = current.toInt();
                QVERIFY(a.second.date() == monday);
                QCOMPARE(sec, starts.at(i));
                ++started[i];
            } else if (a.kind == Kind::EndTask) {
                const int i = current.toInt();
                // The remainder takes the end over midnight. In the fade check below, 86400 is
                // added first to keep the value from going below zero: for the last task, 30 - 6 +
                // 86400 leaves 24, that is 00:00:24.
                QCOMPARE(sec, (ends.at(i) + 1) % 86400);
                ++ended[i];
            } else if (a.kind == Kind::StartFadeOut) {
                const int i = current.toInt();
                QCOMPARE(sec, (ends.at(i) - 6 + 86400) % 86400);
                ++faded[i];
            }
        }
        for (int i = 0; i < 300; ++i) {
            QCOMPARE(started.at(i), 1);
            QCOMPARE(ended.at(i), 1);
            QCOMPARE(faded.at(i), 1);
        }
    }

private:
    // Optional so that init() can build the folder anew and cleanup() can remove it while the test
    // object lives on.
    std::optional<TempProgramFolder> m_folder;
};

QTEST_GUILESS_MAIN(TaskClockPlannerTest)
#include "taskclockplanner_test.moc"
