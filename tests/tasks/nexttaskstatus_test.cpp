/*
 * Checks the status line that names the next task of the day, and the signals given shortly before
 * that task starts. Each test ticks a NextTaskStatus with a time of day and a list of today's
 * tasks; the returned view holds the panel texts, the fade-out and the stop of the slides. The
 * status keeps the next task between ticks, which nextTaskName and nextTaskStart show and
 * resetNextTask clears. Ticks within one test therefore build on each other and run forward in
 * time.
 */
#include "tasks/nexttaskstatus.h"

#include "fakes/dailytask.h"
#include "fakes/tempprogramfolder.h"

#include <QTest>

namespace {
QTime at(const char *text)
{
    return QTime::fromString(QString::fromLatin1(text), QStringLiteral("HH:mm:ss"));
}

// Today's records of tasks given as {start, name}, in this list order.
TodayTasks todayOf(const QList<std::pair<QString, QString>> &starts)
{
    TempProgramFolder folder;
    QList<MediaTask> tasks;
    for (const auto &[start, name] : starts)
        tasks.append(dailyTask(name, start, start));
    // The tasks are daily, so the fixed date has no say in which of them make the list. Each one
    // ends at its own start, as only the start matters here.
    return TodayTasks::build(tasks, QDate(2026, 5, 4), {});
}

const TodayTasks &threeTasks()
{
    // Not in start order: the status finds the earliest by start, not by row.
    static const TodayTasks today = todayOf({{"16:00:00", "放学"}, {"09:00:00", "早操"}, {"14:00:00", " 午间新闻 "}});
    return today;
}

// The input holds a pointer to the list, not a copy, so the list must outlive the tick. The
// default is a static object; tests with their own list keep it in a named variable.
NextTaskInput inputAt(const char *now, const TodayTasks &today = threeTasks())
{
    NextTaskInput input;
    input.now = at(now);
    input.today = &today;
    return input;
}
} // namespace

class NextTaskStatusTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheEarliestTaskStillToCome()
    {
        NextTaskStatus status;
        QCOMPARE(status.tick(inputAt("10:00:00")).mediaStatus.value(),
                 QStringLiteral("稍后影音任务 14:00:00,午间新闻"));
        // The panel shows the name trimmed, but nextTaskName returns it with its spaces, exactly
        // as the task has it.
        QCOMPARE(status.nextTaskName(), QStringLiteral(" 午间新闻 "));
        // A task whose start equals the current second has begun and no longer counts as next.
        QCOMPARE(status.tick(inputAt("14:00:00")).mediaStatus.value(), QStringLiteral("稍后影音任务 16:00:00,放学"));
        QCOMPARE(status.tick(inputAt("16:00:00")).mediaStatus.value(), QStringLiteral("影音定时节目今天已经播完"));
        QVERIFY(!status.nextTaskStart());
    }

    void findsTheNextTaskAroundMidnightAndAmongEqualStarts_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("shown");
        // The midnight task has the earliest start of all, yet at 00:00:00 it has already begun,
        // so 09:00:00 is shown.
        QTest::newRow("midnight: the task at 00:00:00 has begun") << "00:00:00"
                                                                  << "稍后影音任务 09:00:00,早操";
        QTest::newRow("the first of two equal starts") << "13:59:59"
                                                       << "稍后影音任务 14:00:00,午间新闻";
        // Both tasks at 14:00:00 are passed together; the second must not turn up as the next one.
        QTest::newRow("equal starts passed") << "14:00:00"
                                             << "稍后影音任务 23:59:59,夜曲";
        QTest::newRow("the last second of the day is to come") << "23:59:58"
                                                               << "稍后影音任务 23:59:59,夜曲";
        QTest::newRow("at the last second") << "23:59:59"
                                            << "影音定时节目今天已经播完";
    }
    void findsTheNextTaskAroundMidnightAndAmongEqualStarts()
    {
        QFETCH(QString, now);
        QFETCH(QString, shown);
        // The last task of the day stands first and the two equal starts are apart, so a search by
        // row would give wrong answers. Of the equal ones the earlier row wins.
        static const TodayTasks today = todayOf({{"23:59:59", "夜曲"},
                                                 {"14:00:00", "午间新闻"},
                                                 {"00:00:00", "子夜"},
                                                 {"09:00:00", "早操"},
                                                 {"14:00:00", "午间新闻二"}});
        NextTaskStatus status;
        QCOMPARE(status.tick(inputAt(now.toLatin1().constData(), today)).mediaStatus.value(), shown);
    }

    void keepsThePanelWithoutTasks()
    {
        NextTaskStatus status;
        // An empty list and a null pointer both give no text, so the panel keeps what it shows.
        // That differs from a list whose tasks are all over, which gets the "finished" text.
        const TodayTasks none;
        QVERIFY(!status.tick(inputAt("10:00:00", none)).mediaStatus.has_value());
        NextTaskInput unset = inputAt("10:00:00");
        unset.today = nullptr;
        QVERIFY(!status.tick(unset).mediaStatus.has_value());
    }

    void fadesOutOnceBeforeTheNextTaskAndStopsTheSlides()
    {
        NextTaskStatus status;
        // This tick makes the 14:00:00 task the next one. At 53 there are seven seconds left and
        // nothing happens; at 54 there are six and the fade starts; at 55 there are five and the
        // slides stop.
        status.tick(inputAt("13:59:50"));
        QVERIFY(!status.tick(inputAt("13:59:53")).startFadeOut);
        const NextTaskView six = status.tick(inputAt("13:59:54"));
        QVERIFY(six.startFadeOut);
        QVERIFY(!six.stopSlideSwitching);
        const NextTaskView five = status.tick(inputAt("13:59:55"));
        // The fade is asked for once per task, though its time has not run out.
        QVERIFY(!five.startFadeOut);
        QVERIFY(five.stopSlideSwitching);
    }

    void aLateTickStillStartsTheFade()
    {
        NextTaskStatus status;
        status.tick(inputAt("13:59:53"));
        // The tick with six seconds left never came. A test for exactly six would miss the fade,
        // so five left must start it too.
        QVERIFY(status.tick(inputAt("13:59:55")).startFadeOut);
    }

    void outsideTheWorkingPeriodShowsSoAndTheOtherPanels()
    {
        NextTaskStatus status;
        // 22:00:30 is past the period's end and also past the last task at 16:00:00. Both texts
        // would fit, and the period's comes first.
        NextTaskInput input = inputAt("22:00:30");
        input.workTimeOn = true;
        input.workStart = at("08:00:00");
        input.workEnd = at("22:00:00");
        input.closeComputerOn = true;
        input.closeTime = at("23:58:50");
        const NextTaskView view = status.tick(input);
        QCOMPARE(view.mediaStatus.value(), QStringLiteral("不在工作时段内"));
        QCOMPARE(view.workPeriodStatus, QStringLiteral("工作时段 08:00-22:00"));
        QCOMPARE(view.shutdownStatus, QStringLiteral("关机 23:58"));

        // The time stays the same and only the two switches change, so the new texts come from
        // them alone.
        input.workTimeOn = false;
        input.closeComputerOn = false;
        const NextTaskView open = status.tick(input);
        QCOMPARE(open.mediaStatus.value(), QStringLiteral("影音定时节目今天已经播完"));
        QCOMPARE(open.workPeriodStatus, QStringLiteral("工作时段为24小时"));
        QCOMPARE(open.shutdownStatus, QStringLiteral("未启用定时关机"));
    }

    void aTaskAtTheLastSecondOfTheDayFadesBeforeIt()
    {
        NextTaskStatus status;
        const TodayTasks today = todayOf({{"23:59:59", "夜曲"}});
        // The first tick of a new status can already start the fade: 23:59:53 is six seconds
        // before 23:59:59.
        QVERIFY(status.tick(inputAt("23:59:53", today)).startFadeOut);
        QCOMPARE(status.nextTaskStart(), std::optional<QTime>(at("23:59:59")));
    }

    void aListLoadForgetsTheNextTask()
    {
        NextTaskStatus status;
        status.tick(inputAt("10:00:00"));
        status.resetNextTask();
        QVERIFY(!status.nextTaskStart());
        // 11:00:00 lies before the 14:00:00 task found earlier, so the check fails if the old next
        // task outlives the load.
        const TodayTasks reloaded = todayOf({{"11:00:00", "新"}, {"14:00:00", "午间新闻"}});
        QCOMPARE(status.tick(inputAt("10:00:00", reloaded)).mediaStatus.value(),
                 QStringLiteral("稍后影音任务 11:00:00,新"));
    }
};

QTEST_GUILESS_MAIN(NextTaskStatusTest)
#include "nexttaskstatus_test.moc"
