#include "tasks/taskclockplanner.h"
#include "tasks/timeofday.h"

#include "fakes/fakeclock.h"
#include "fakes/tempprogramfolder.h"

#include <QRandomGenerator>
#include <QTest>

namespace {
using Kind = TaskClockAction::Kind;
const QDate monday(2026, 5, 4);

QDateTime at(int h, int m, int s, int ms = 0, const QDate &day = monday)
{
    return QDateTime(day, QTime(h, m, s, ms));
}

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

    TodayTasks today;
    TaskClockState state;
    QString taskEndTime;
    bool dayStopped = false;
    QList<TaskClockAction> done;
    QStringList log;

    explicit Station(QList<MediaTask> t, WorkingPeriod p = {}) : tasks(std::move(t)), period(p) { renew(monday); }

    void renew(const QDate &day) { today = TodayTasks::build(tasks, day, period); }

    void tick(const QDateTime &now)
    {
        if (dayStopped) // the task clock is off
            return;
        TaskClockPlan plan = planAt(now);
        if (plan.newDay) {
            renew(now.date());
            plan = planAt(now);
            QVERIFY(!plan.newDay);
        }
    }

    TaskClockPlan planAt(const QDateTime &now)
    {
        const TaskClockContext c{now, state, &today, period, taskEndTime, pictureShowOn, speechBusy, personalVolume};
        TaskClockPlan plan = TaskClockPlanner::plan(c);
        state = plan.state;
        log += plan.log;
        for (const TaskClockAction &a : plan.actions) {
            done.append(a);
            if (a.kind == Kind::StartTask)
                taskEndTime = today.records.at(a.record).task.duration;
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
        for (QDateTime t = from.addMSecs(500); t <= to; t = t.addSecs(1))
            tick(t);
    }

    // "kind@HH:mm:ss" of every action, names for starts.
    QStringList trace() const
    {
        QStringList out;
        for (const TaskClockAction &a : done) {
            static const QStringList kinds = {"start", "fade", "end", "show", "stop"};
            QString s = kinds.at(int(a.kind)) + QLatin1Char('@') + a.second.toString(QStringLiteral("HH:mm:ss"));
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
    void init() { m_folder.emplace(); }
    void cleanup() { m_folder.reset(); }

    void startsFadesAndEndsATask()
    {
        Station st({task("news", "10:00:00", "10:00:30")});
        st.tickEverySecond(at(9, 59, 58), at(10, 0, 40));
        QCOMPARE(st.trace(), (QStringList{"start@10:00:00 news", "fade@10:00:24", "end@10:00:31"}));
        QVERIFY(st.taskEndTime.isEmpty());
    }

    void catchesUpASecondInWhichNoTickFell()
    {
        Station st({task("bell", "10:00:00", "10:00:10"), task("late bell", "10:00:01", "10:00:10")});
        st.tick(at(9, 59, 59, 100));
        st.tick(at(10, 0, 1, 300)); // 1.2 s later: 10:00:00 had no tick
        st.tick(at(10, 0, 1, 900)); // a second tick in the same second does nothing
        QCOMPARE(st.trace(), (QStringList{"start@10:00:00 bell", "start@10:00:01 late bell"}));
        st.tick(at(10, 0, 5, 100)); // 3 s gap: fade (10:00:04) caught up too
        QCOMPARE(st.trace().last(), QStringLiteral("fade@10:00:04"));
        QVERIFY(st.log.isEmpty());
    }

    void endIsCaughtUpToo()
    {
        Station st({task("bell", "10:00:00", "10:00:10")});
        st.tickEverySecond(at(9, 59, 59), at(10, 0, 9));
        st.tick(at(10, 0, 13, 200)); // end second 10:00:11 had no tick
        QCOMPARE(st.trace(), (QStringList{"start@10:00:00 bell", "fade@10:00:04", "end@10:00:11"}));
    }

    void aLargeJumpIsLoggedAndNotReplayed()
    {
        Station st({task("running", "09:00:00", "10:00:05"), task("skipped", "10:00:20", "10:30:00")});
        st.tickEverySecond(at(8, 59, 59), at(10, 0, 0));
        st.tick(at(10, 1, 0, 500));
        QCOMPARE(st.trace(), (QStringList{"start@09:00:00 running", "fade@09:59:59", "end@10:01:00"}));
        QCOMPARE(st.log.size(), 1);
        QVERIFY(st.log.at(0).contains(QStringLiteral("skipped")));
        st.tick(at(10, 1, 1, 500));
        QCOMPARE(st.done.size(), 3);
    }

    void aClockSetBackRepeatsNothing()
    {
        Station st({task("bell", "10:00:04", "10:00:30")});
        st.tickEverySecond(at(10, 0, 0), at(10, 0, 5));
        QCOMPARE(st.trace(), QStringList{"start@10:00:04 bell"});
        st.tick(at(10, 0, 3, 500)); // set back 2 s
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
        st.tickEverySecond(at(10, 0, 0), at(10, 0, 2));
        st.tickEverySecond(at(7, 59, 59), at(8, 0, 1)); // two hours back
        QCOMPARE(st.trace(), QStringList{"start@08:00:00 bell"});
        QCOMPARE(st.log.size(), 1);
    }

    void endsATaskThatEndsAtTheLastSecondOfTheDay()
    {
        Station st({task("late", "23:59:50", "23:59:59")});
        st.tickEverySecond(at(23, 59, 49), at(0, 0, 2, 0, monday.addDays(1)));
        QCOMPARE(st.trace(), (QStringList{"start@23:59:50 late", "fade@23:59:53", "end@00:00:00"}));
        QCOMPARE(st.today.date, monday.addDays(1));
    }

    void fadesAndEndsATaskAcrossMidnight()
    {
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
        const TaskClockContext c{at(0, 0, 0, 400, monday.addDays(1)), st.state, &st.today, {}, {}, false, false, true};
        const TaskClockPlan plan = TaskClockPlanner::plan(c);
        QVERIFY(plan.newDay);
        QVERIFY(plan.actions.isEmpty());
        QCOMPARE(plan.state.lastHandled.value(), at(23, 59, 59));
    }

    void twoTasksInTheSameSecondStartInTurnAndTheLastStays()
    {
        Station st({task("first", "10:00:00", "10:00:06"), task("second", "10:00:00", "10:00:20")});
        st.tickEverySecond(at(10, 0, 0), at(10, 0, 22));
        QCOMPARE(st.trace(), (QStringList{"start@10:00:00 first", "start@10:00:00 second", "fade@10:00:14",
                                          "end@10:00:21"}));
    }

    void aTaskEndingSixSecondsAfterItsStartFadesAtOnce()
    {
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

        Station starting({task("opening", "08:00:00", "08:10:00")}, period);
        starting.pictureShowOn = true;
        starting.tickEverySecond(at(7, 59, 59), at(8, 0, 1));
        QCOMPARE(starting.trace(), QStringList{"start@08:00:00 opening"});

        Station running({}, period);
        running.pictureShowOn = true;
        running.taskEndTime = QStringLiteral("08:30:00"); // started before the period by hand
        running.tickEverySecond(at(7, 59, 59), at(8, 0, 1));
        QVERIFY(running.done.isEmpty());

        Station off({}, period);
        off.tickEverySecond(at(7, 59, 59), at(8, 0, 1));
        QVERIFY(off.done.isEmpty());
    }

    void stopsTheDayOnceAfterTheWorkingPeriod()
    {
        Station st({task("t", "17:59:00", "18:10:00")}, WorkingPeriod{true, 8 * 3600, 18 * 3600});
        st.tickEverySecond(at(17, 58, 59), at(17, 59, 1));
        st.done.clear();
        st.tickEverySecond(at(17, 59, 55), at(18, 0, 3));
        QCOMPARE(st.trace(), QStringList{"stop@18:00:01"});
        QVERIFY(st.taskEndTime.isEmpty());
        QCOMPARE(st.state.lastHandled.value(), at(18, 0, 1));
    }

    void startsNothingOutsideTheWorkingPeriod()
    {
        Station st({task("early", "07:00:00", "07:10:00")});
        st.period = WorkingPeriod{true, 8 * 3600, 18 * 3600}; // records built before the period was set
        st.tickEverySecond(at(6, 59, 59), at(7, 0, 1));
        QVERIFY(st.done.isEmpty());
    }

    void armedClockHandlesItsFirstSecond()
    {
        Station st({task("bell", "00:00:00", "00:00:10")});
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
        for (int n = 0; appClock().now() < at(0, 2, 0, 0, monday.addDays(1)); ++n) {
            st.tick(appClock().now());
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
                current = st.today.records.at(a.record).task.name;
                const int i = current.toInt();
                QVERIFY(a.second.date() == monday);
                QCOMPARE(sec, starts.at(i));
                ++started[i];
            } else if (a.kind == Kind::EndTask) {
                const int i = current.toInt();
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
    std::optional<TempProgramFolder> m_folder;
};

QTEST_GUILESS_MAIN(TaskClockPlannerTest)
#include "taskclockplanner_test.moc"
