/*
 * Checks how TodayTasks::build turns the stored tasks into the records of one day, and how
 * nextAfter picks from them. Each task carries its times, volume and day rule as text, and build
 * must parse them, filter by day, switch and working period, and log what it cannot use. Times in
 * the records are seconds since midnight.
 */
#include "tasks/todaytasks.h"

#include "fakes/tempprogramfolder.h"

#include <QTest>

namespace {
// The weekday matters: 一三五 has to match this date and 六日 must not.
const QDate monday(2026, 5, 4);

MediaTask task(const QString &name, const QString &time, const QString &device, const QString &remind = "开")
{
    MediaTask t;
    t.name = name;
    t.time = time;
    t.duration = QStringLiteral("23:00:00");
    t.type = QStringLiteral("80");
    t.device = device;
    t.remind = remind;
    return t;
}

// Keeps the order of the records, so comparing names also checks that order.
QStringList names(const TodayTasks &today)
{
    QStringList n;
    for (const TodayTask &r : today.records)
        n.append(r.task.name);
    return n;
}
} // namespace

class TodayTasksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choosesByDayRuleAndSwitch()
    {
        TempProgramFolder folder;
        const QList<MediaTask> tasks = {
            task("every", "08:00:00", "每天"),
            task("off", "08:00:00", "每天", "关"),
            task("dated today", "09:00:00", "指定 2026-05-04"),
            task("dated tomorrow", "09:00:00", "指定 2026-05-05"),
            task("mon wed fri", "10:00:00", "一三五"),
            task("weekend", "10:00:00", "六日"),
            task("no day", "11:00:00", ""),
            task("garbage", "11:00:00", "abc一"),
        };
        const TodayTasks today = TodayTasks::build(tasks, monday, WorkingPeriod{});
        QCOMPARE(today.date, monday);
        QCOMPARE(names(today), (QStringList{"every", "dated today", "mon wed fri"}));
        QCOMPARE(today.records.at(0).start, 8 * 3600);
        QCOMPARE(today.records.at(0).end.value(), 23 * 3600);
        QCOMPARE(today.records.at(0).volume, 80);
        // The other tasks left out, being switched off, due on another day or without a day, must
        // add no line.
        QCOMPARE(today.log.size(), 1); // the unreadable day rule
    }

    void keepsStartsInsideTheWorkingPeriodBothEndsIncluded()
    {
        TempProgramFolder folder;
        const QList<MediaTask> tasks = {
            task("before", "07:59:59", "每天"),
            task("at start", "8:00:00", "每天"),
            task("at end", "18:00:00", "每天"),
            task("after", "18:00:01", "每天"),
        };
        // In seconds the period runs from 28800 to 64800. 07:59:59 is 28799 and 18:00:01 is 64801,
        // so both miss by one second. The start written as 8:00:00 must be read without its
        // leading zero.
        const WorkingPeriod period{true, 8 * 3600, 18 * 3600};
        QCOMPARE(names(TodayTasks::build(tasks, monday, period)), (QStringList{"at start", "at end"}));
        QCOMPARE(TodayTasks::build(tasks, monday, WorkingPeriod{}).records.size(), 4);
    }

    void sameStartsBothBecomeRecordsInOrder()
    {
        TempProgramFolder folder;
        const TodayTasks today =
            TodayTasks::build({task("a", "09:00:00", "每天"), task("b", "09:00:00", "每天")}, monday, {});
        QCOMPARE(names(today), (QStringList{"a", "b"}));
    }

    void leavesOutUnplayableTasksWithAReason()
    {
        TempProgramFolder folder;
        MediaTask loud = task("loud", "09:00:00", "每天");
        loud.type = QStringLiteral("300");
        MediaTask endless = task("endless", "09:00:00", "每天");
        endless.duration = QStringLiteral("25:00:00");
        const QList<MediaTask> tasks = {task("bad time", "25:00:00", "每天"), task("../x", "09:00:00", "每天"),
                                        task("【SONG】", "09:00:00", "每天"), loud, endless};
        const TodayTasks today = TodayTasks::build(tasks, monday, {});
        // A bad start time or an unusable name drops the task, while a bad volume or end time does
        // not: loud gets the default volume and endless has no end.
        QCOMPARE(names(today), (QStringList{"loud", "endless"}));
        QCOMPARE(today.records.at(0).volume, MediaTask::DefaultVolume);
        QVERIFY(!today.records.at(1).end);
        // Three tasks dropped and two kept with a repair make five lines, so a kept task is
        // reported too.
        QCOMPARE(today.log.size(), 5);
    }

    void findsTheNextTaskStillToCome()
    {
        TempProgramFolder folder;
        const TodayTasks today = TodayTasks::build(
            {task("late", "16:00:00", "每天"), task("first", "09:00:00", "每天"), task("mid", "14:00:00", "每天"),
             task("mid too", "14:00:00", "每天"), task("last second", "23:59:59", "每天")},
            monday, {});
        // The result is an index into the records, which stay in the order given and not in order
        // of time. After 10:00 the nearest start is 14:00, held by records 2 and 3, and the first
        // of them wins.
        QCOMPARE(today.nextAfter(10 * 3600).value(), 2);
        // The start must be later than the time asked about, so at 14:00 both 14:00 tasks are
        // passed over and late, record 0, is next.
        QCOMPARE(today.nextAfter(14 * 3600).value(), 0);
        // A task at 23:59:59 is a next task like any other.
        QCOMPARE(today.nextAfter(16 * 3600).value(), 4);
        // 86399 is 23:59:59, the start of the last task itself, so nothing is left.
        QVERIFY(!today.nextAfter(86399));
        QVERIFY(!TodayTasks{}.nextAfter(0));
    }
};

QTEST_GUILESS_MAIN(TodayTasksTest)
#include "todaytasks_test.moc"
