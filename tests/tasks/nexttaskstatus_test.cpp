#include "tasks/nexttaskstatus.h"

#include <QTest>

namespace {
QTime at(const char *text)
{
    return QTime::fromString(QString::fromLatin1(text), QStringLiteral("HH:mm:ss"));
}

QList<TodayTaskTimes> threeTasks()
{
    return {{QStringLiteral("09:00:00"), QStringLiteral("09:30:00"), QStringLiteral("早操")},
            {QStringLiteral("14:00:00"), QStringLiteral("14:30:00"), QStringLiteral(" 午间新闻 ")},
            {QStringLiteral("16:00:00"), QStringLiteral("16:10:00"), QStringLiteral("放学")}};
}

NextTaskInput inputAt(const char *now)
{
    NextTaskInput input;
    input.now = at(now);
    input.tasks = threeTasks();
    return input;
}
} // namespace

class NextTaskStatusTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheEarliestTaskStillToCome()
    {
        NextTaskStatus status;
        QCOMPARE(status.tick(inputAt("10:00:00")).mediaStatus.value(), QStringLiteral("稍后影音任务 14:00:00,午间新闻"));
        QCOMPARE(status.tick(inputAt("13:59:59")).mediaStatus.value(), QStringLiteral("稍后影音任务 14:00:00,午间新闻"));
        QCOMPARE(status.tick(inputAt("14:00:00")).mediaStatus.value(), QStringLiteral("稍后影音任务 16:00:00,放学"));
        QCOMPARE(status.tick(inputAt("16:00:00")).mediaStatus.value(), QStringLiteral("影音定时节目今天已经播完"));
        QVERIFY(!status.nextTaskStart());
    }

    void keepsThePanelWithoutTasksAndSkipsUnreadableStarts()
    {
        NextTaskStatus status;
        NextTaskInput input = inputAt("10:00:00");
        input.tasks.clear();
        QVERIFY(!status.tick(input).mediaStatus.has_value());

        input.tasks = {{QStringLiteral("25:00:00"), QString(), QStringLiteral("坏")},
                       {QStringLiteral("11:00:00"), QString(), QStringLiteral("好")}};
        QCOMPARE(status.tick(input).mediaStatus.value(), QStringLiteral("稍后影音任务 11:00:00,好"));
    }

    void fadesOutOnceBeforeTheNextTaskAndStopsTheSlides()
    {
        NextTaskStatus status;
        status.tick(inputAt("13:59:50"));
        QVERIFY(!status.tick(inputAt("13:59:53")).startFadeOut);
        const NextTaskView six = status.tick(inputAt("13:59:54"));
        QVERIFY(six.startFadeOut);
        QVERIFY(!six.stopSlideSwitching);
        const NextTaskView five = status.tick(inputAt("13:59:55"));
        QVERIFY(!five.startFadeOut);
        QVERIFY(five.stopSlideSwitching);
    }

    void aLateTickStillStartsTheFade()
    {
        NextTaskStatus status;
        status.tick(inputAt("13:59:53"));
        QVERIFY(status.tick(inputAt("13:59:55")).startFadeOut);
    }

    void outsideTheWorkingPeriodShowsSoAndTheOtherPanels()
    {
        NextTaskStatus status;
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

        input.workTimeOn = false;
        input.closeComputerOn = false;
        const NextTaskView open = status.tick(input);
        QCOMPARE(open.mediaStatus.value(), QStringLiteral("影音定时节目今天已经播完"));
        QCOMPARE(open.workPeriodStatus, QStringLiteral("工作时段为24小时"));
        QCOMPARE(open.shutdownStatus, QStringLiteral("未启用定时关机"));
    }

    void aTaskAtTheLastSecondOfTheDayIsStillTheNextOne()
    {
        NextTaskStatus status;
        NextTaskInput input = inputAt("23:59:50");
        input.tasks = {{QStringLiteral("23:59:59"), QStringLiteral("00:10:00"), QStringLiteral("夜曲")}};
        QCOMPARE(status.tick(input).mediaStatus.value(), QStringLiteral("稍后影音任务 23:59:59,夜曲"));
        input.now = at("23:59:53");
        QVERIFY(status.tick(input).startFadeOut);
        QCOMPARE(status.nextTaskStart(), std::optional<QTime>(at("23:59:59")));
    }

    void aListLoadForgetsTheNextTask()
    {
        NextTaskStatus status;
        status.tick(inputAt("10:00:00"));
        status.resetNextTask();
        QVERIFY(!status.nextTaskStart());
        NextTaskInput input = inputAt("10:00:00");
        input.tasks.append({QStringLiteral("11:00:00"), QString(), QStringLiteral("新")});
        QCOMPARE(status.tick(input).mediaStatus.value(), QStringLiteral("稍后影音任务 11:00:00,新"));
    }
};

QTEST_GUILESS_MAIN(NextTaskStatusTest)
#include "nexttaskstatus_test.moc"
