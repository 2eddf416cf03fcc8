/*
 * Checks which tasks the today, week and month views list, in what order, and that reading tasks
 * for a view leaves the song file alone. The view tests build tasks in memory and measure them
 * against one fixed day, so the system date plays no part. The last test goes through a real file
 * and compares its bytes afterwards.
 */
#include "fakes/tempprogramfolder.h"
#include "tasks/taskviews.h"

#include <QTest>

using TaskViews::View;

namespace {
// All day distances below count from this Wednesday, so 一三五 applies on the day itself and 二四 does
// not.
const QDate wednesday(2026, 5, 6);

MediaTask task(int section, const QString &device)
{
    MediaTask t;
    t.section = section;
    t.name = QStringLiteral("任务%1").arg(section);
    t.device = device;
    t.remind = QStringLiteral("关"); // the switch plays no part
    return t;
}

QString onDate(int daysAhead)
{
    // Writes a single-date rule, for example onDate(1) as 指定 2026-05-07.
    return QStringLiteral("指定 ") + wednesday.addDays(daysAhead).toString(QStringLiteral("yyyy-MM-dd"));
}

QList<int> sections(const QList<MediaTask> &tasks)
{
    // Reduces a view to its section numbers in listed order, so one comparison covers both
    // selection and order.
    QList<int> s;
    for (const MediaTask &t : tasks)
        s.append(t.section);
    return s;
}
} // namespace

class TaskViewsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachViewListsTheRulesOfItsWindow()
    {
        struct Case {
            QString device;
            bool today, week, month;
        };
        // The ends are inclusive: 7 days ahead is still in the week and 31 in the month, while 8
        // and 32 are out, and so is yesterday. An empty rule is missing from today but listed in
        // the wider views. A date that cannot be read is in none.
        const QList<Case> cases{
            {QStringLiteral("每天"), true, true, true},
            {QStringLiteral("一三五"), true, true, true},
            {QStringLiteral("二四"), false, true, true},
            {QString(), false, true, true},
            {onDate(0), true, true, true},
            {onDate(1), false, true, true},
            {onDate(7), false, true, true},
            {onDate(8), false, false, true},
            {onDate(31), false, false, true},
            {onDate(32), false, false, false},
            {onDate(-1), false, false, false},
            {QStringLiteral("指定 2026-13-45"), false, false, false},
        };
        for (const Case &c : cases) {
            const QList<MediaTask> tasks{task(1, c.device)};
            // Each list holds a single task, so a size of 1 means the view took it.
            QCOMPARE_EQ(TaskViews::build(tasks, wednesday, View::Today).size() == 1, c.today);
            QCOMPARE_EQ(TaskViews::build(tasks, wednesday, View::Week).size() == 1, c.week);
            QCOMPARE_EQ(TaskViews::build(tasks, wednesday, View::Month).size() == 1, c.month);
            if (QTest::currentTestFailed())
                qWarning() << "day rule" << c.device;
        }
    }

    void viewsListTodayThenOtherWeekdaysThenDatesAndMayBeEmpty()
    {
        const QList<MediaTask> tasks{task(1, onDate(3)), task(2, QStringLiteral("二")), task(3, QStringLiteral("三")),
                                     task(4, QStringLiteral("每天"))};
        // Tasks 3 and 4 apply today and keep their given order. Task 2 belongs to another weekday
        // and follows; task 1 has a date and comes last, although it was first in the input.
        QCOMPARE(sections(TaskViews::build(tasks, wednesday, View::Week)), (QList<int>{3, 4, 2, 1}));
        QCOMPARE(sections(TaskViews::build(tasks, wednesday, View::Today)), (QList<int>{3, 4}));
        QVERIFY(TaskViews::build({task(1, QStringLiteral("二"))}, wednesday, View::Today).isEmpty());
    }

    void readingForAViewNeverWritesTheFile()
    {
        TempProgramFolder folder;
        // A gap and a missing Index: a load would rewrite this file.
        const QByteArray song = "[FileInfo1]\r\nName=a\r\nTime=08:00:00\r\nDevice=\xc3\xbf\xcc\xec\r\n"
                                "[FileInfo3]\r\nName=b\r\nTime=07:00:00\r\nIndex=3\r\n";
        folder.writeBytes(QStringLiteral("【SONG】.ini"), song);
        const auto tasks = TaskViews::readTasks(TaskListFile(folder.file(QStringLiteral("【SONG】.ini"))));
        QVERIFY(tasks);
        // The numbers stay as in the file, with the gap at 2 still open. Section 3 comes second
        // despite its earlier time, so the reading does not sort by time either.
        QCOMPARE(sections(*tasks), (QList<int>{1, 3}));
        QCOMPARE(tasks->first().device, QStringLiteral("每天"));
        QCOMPARE(folder.readBytes(QStringLiteral("【SONG】.ini")), song);
    }
};

QTEST_GUILESS_MAIN(TaskViewsTest)
#include "taskviews_test.moc"
