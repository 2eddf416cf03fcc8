/*
 * Tests how the day's speech list is made from the tasks and a SpeechDay, which holds the date,
 * the current second, the switches and the working period. runsToday() picks the tasks,
 * occurrences() works out their times, and build() joins both into rows sorted by time and records
 * in task order, fetching each text through a reader passed in. The reader's answer has two kinds
 * of nothing: an empty string for no content and nullopt for a refused name. Times are seconds
 * since midnight throughout, and the clock is a plain number in the day, so the results don't
 * depend on when the tests run.
 */
#include "speechtasks/todayspeechlist.h"

#include "fakes/speechtaskfixtures.h"
#include "fakes/tempprogramfolder.h"
#include "speechtasks/speechcontentfiles.h"

#include <QTest>

#include <functional>

using namespace SpeechTaskFixtures;

namespace {
constexpr int H = 3600;
constexpr int M = 60;

// Turns seconds into clock texts, so a failed case shows times that can be read instead of bare
// numbers.
QStringList times(const std::vector<int> &seconds)
{
    QStringList t;
    for (const int s : seconds)
        t.append(SpeechTask::timeText(s));
    return t;
}

// Gives an empty text, not nullopt, so the names pass as accepted and the tests using it look at
// times and order alone.
TodaySpeechList::ContentReader noContent()
{
    return [](const QString &) { return std::optional<QString>(QString()); };
}
} // namespace

class TodaySpeechListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The unchanged task runs, and each other case alters one thing, so a wrong answer points at a
    // single rule. The end time must lie after now, while the end date still includes today. A
    // date that can't be read keeps the task from running.
    void decidesWhetherATaskRunsToday()
    {
        // Loaded at 10:15:00 on a Saturday.
        struct Case {
            const char *what;
            std::function<void(SpeechTask &, SpeechDay &)> edit;
            bool runs;
        } cases[] = {
            {"as it is", [](SpeechTask &, SpeechDay &) {}, true},
            {"switched off", [](SpeechTask &t, SpeechDay &) { t.value(SpeechTask::Switch) = QStringLiteral("关"); },
             false},
            {"end equal to now",
             [](SpeechTask &t, SpeechDay &) { t.value(SpeechTask::TimeEnd) = QStringLiteral("10:15:00"); }, false},
            {"end passed",
             [](SpeechTask &t, SpeechDay &) { t.value(SpeechTask::TimeEnd) = QStringLiteral("10:14:59"); }, false},
            {"no Saturday",
             [](SpeechTask &t, SpeechDay &) { t.value(SpeechTask::Week) = QStringLiteral("一二三四五日"); }, false},
            {"Saturday alone", [](SpeechTask &t, SpeechDay &) { t.value(SpeechTask::Week) = QStringLiteral("六"); },
             true},
            {"starts tomorrow",
             [](SpeechTask &t, SpeechDay &) { t.value(SpeechTask::DateStart) = QStringLiteral("2026-12-20"); }, false},
            {"ends today",
             [](SpeechTask &t, SpeechDay &) { t.value(SpeechTask::DateEnd) = QStringLiteral("2026-12-19"); }, true},
            {"ended yesterday",
             [](SpeechTask &t, SpeechDay &) { t.value(SpeechTask::DateEnd) = QStringLiteral("2026-12-18"); }, false},
            {"date unreadable",
             [](SpeechTask &t, SpeechDay &) { t.value(SpeechTask::DateEnd) = QStringLiteral("明年"); }, false},
            {"speech off", [](SpeechTask &, SpeechDay &d) { d.speechOn = false; }, false},
            {"task clock off", [](SpeechTask &, SpeechDay &d) { d.clockOn = false; }, false},
        };
        for (const Case &c : cases) {
            SpeechTask t = task(QStringLiteral("早操"), QStringLiteral("08:00:00"), QStringLiteral("10"),
                                QStringLiteral("10:30:00"));
            // Task and day are made afresh for each case, so an edit can't reach the next one.
            // 10:15:00 lies fifteen minutes before the task's end.
            SpeechDay d = saturdayAt(10 * H + 15 * M);
            c.edit(t, d);
            QVERIFY2(TodaySpeechList::runsToday(t, d) == c.runs, c.what);
        }
    }

    // With an interval the first occurrence is start plus interval, and the start itself is left
    // out; with interval 0 the start is the only one. So 08:00:00 every 45 minutes until 08:40:00
    // gives nothing, as 08:45:00 is too late. Both the end and now are inclusive here, although
    // runsToday() turns down a task whose end equals now.
    void listsTheOccurrencesStillToComeInsideTheWorkingPeriod()
    {
        struct Case {
            const char *what;
            const char *start;
            // Kept as text because its reading is under test: leading digits count, so 12abc is 12
            // and 0.5 is 0. Empty and negative texts act as 0 too.
            const char *interval;
            const char *end;
            int now;
            // When false the working period is ignored: the first case lists 08:10:00 although the
            // period begins at 09:00:00.
            bool workTime;
            QStringList expected;
        } cases[] = {
            {"every 10 minutes, the start itself not",
             "08:00:00",
             "10",
             "08:30:00",
             7 * H,
             false,
             {"08:10:00", "08:20:00", "08:30:00"}},
            {"interval 0: the start alone", "08:00:00", "0", "08:30:00", 7 * H, false, {"08:00:00"}},
            {"45 minutes pass the end", "08:00:00", "45", "08:40:00", 7 * H, false, {}},
            {"the number at the start", "08:00:00", "12abc", "08:30:00", 7 * H, false, {"08:12:00", "08:24:00"}},
            {"reads as 0 minutes, not \"0\"", "08:00:00", "0.5", "08:30:00", 7 * H, false, {"08:00:00"}},
            {"no number", "08:00:00", "", "08:30:00", 7 * H, false, {"08:00:00"}},
            {"negative", "08:00:00", "-5", "08:30:00", 7 * H, false, {"08:00:00"}},
            {"now equal to an occurrence",
             "10:05:00",
             "5",
             "10:20:00",
             10 * H + 15 * M,
             false,
             {"10:15:00", "10:20:00"}},
            {"start after end", "09:00:00", "0", "08:00:00", 7 * H, false, {}},
            {"no wrap past midnight", "23:50:00", "20", "23:59:59", 7 * H, false, {}},
            {"a day's interval", "00:00:30", "1439", "23:59:59", 0, false, {"23:59:30"}},
            {"a minute before the period: in", "08:59:00", "0", "23:00:00", 7 * H, true, {"08:59:00"}},
            {"before that: out", "08:58:59", "0", "23:00:00", 7 * H, true, {}},
            {"the period's end: in", "17:00:00", "0", "23:00:00", 7 * H, true, {"17:00:00"}},
            {"after the end: out", "17:00:01", "0", "23:00:00", 7 * H, true, {}},
            {"period cuts a series", "16:40:30", "10", "17:30:00", 7 * H, true, {"16:50:30"}},
        };
        for (const Case &c : cases) {
            const SpeechTask t = task(QStringLiteral("早操"), QString::fromUtf8(c.start), QString::fromUtf8(c.interval),
                                      QString::fromUtf8(c.end));
            SpeechDay d = saturdayAt(c.now);
            d.workTimeOn = c.workTime;
            // The period takes in one minute before its start and its end second: from 08:59:00 to
            // 17:00:00. A start of 16:40:30 every 10 minutes keeps 16:50:30 and loses 17:00:30.
            d.workStart = 9 * H;
            d.workEnd = 17 * H;
            const QStringList got = times(TodaySpeechList::occurrences(t, d));
            // QFAIL carries the case's name and the times found, and ends the test at the first
            // wrong case.
            if (got != c.expected)
                QFAIL(qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(c.what), got.join(u' '))));
        }
    }

    // The first task is the later one by two seconds, so the two orders differ: rows put 乙 first,
    // records keep 甲 first.
    void sortsRowsByTimeAndKeepsTheRecordsInTaskOrder()
    {
        const QList<SpeechTask> tasks{
            task(QStringLiteral("甲"), QStringLiteral("09:00:03"), QStringLiteral("0"), QStringLiteral("12:00:00"), 1),
            task(QStringLiteral("乙"), QStringLiteral("09:00:01"), QStringLiteral("0"), QStringLiteral("12:00:00"), 2),
        };
        const TodaySpeechList list = TodaySpeechList::build(tasks, saturdayAt(8 * H), noContent());
        QCOMPARE(list.rows().size(), size_t(2));
        QCOMPARE(list.rows()[0].occurrence.name, QStringLiteral("乙"));
        // The number is the row's place after sorting, counted from 1, while occurrence.task keeps
        // the task's own section. Row 1 here belongs to task 2.
        QCOMPARE(list.rows()[0].number, 1);
        QCOMPARE(list.rows()[0].occurrence.task, 2);
        QCOMPARE(list.rows()[0].delay, QStringLiteral("3"));
        QCOMPARE(list.rows()[0].frequency, QStringLiteral("2"));
        QCOMPARE(list.rows()[1].occurrence.name, QStringLiteral("甲"));
        QCOMPARE(list.rows()[1].number, 2);
        QCOMPARE(list.records()[0].name, QStringLiteral("甲"));
        QCOMPARE(list.records()[1].second, 9 * H + 1);
        QCOMPARE(list.status(), QStringLiteral("（待播任务:2条）"));
        QCOMPARE(list.date(), QDate(2026, 12, 19));
        QVERIFY(list.enabled());
        QVERIFY(!list.full());
    }

    // Each task has 1439 occurrences, 00:01:00 to 23:59:00, so the first two fill 2878 rows. The
    // third gets as far as its 121st, at 02:01:00, which makes 2999.
    void stopsAtTheRowLimit()
    {
        QList<SpeechTask> tasks;
        for (int n = 1; n <= 3; ++n)
            tasks.append(task(QStringLiteral("报时%1").arg(n), QStringLiteral("00:00:00"), QStringLiteral("1"),
                              QStringLiteral("23:59:00"), n));
        const TodaySpeechList list = TodaySpeechList::build(tasks, saturdayAt(30), noContent());
        QCOMPARE(list.rows().size(), size_t(TodaySpeechList::MaxRows));
        QCOMPARE(list.records().size(), size_t(TodaySpeechList::MaxRows));
        QVERIFY(list.full());
        QCOMPARE(TodaySpeechList::rowLimitText(), QStringLiteral("不能超出3000条"));
        // The limit cuts in task order, before sorting: the last task loses its later times, while
        // the earlier tasks keep their whole day.
        QCOMPARE(list.records().back().name, QStringLiteral("报时3"));
        QCOMPARE(list.records().back().second, 121 * M);
        QCOMPARE(list.rows().back().number, TodaySpeechList::MaxRows);
    }

    // The task clock is looked at before the speech switch: with both off the status names the
    // working period and the list stays enabled. Only speech off with the clock on disables it.
    void saysWhyNothingIsListed()
    {
        const QList<SpeechTask> tasks{
            task(QStringLiteral("甲"), QStringLiteral("09:00:03"), QStringLiteral("0"), QStringLiteral("12:00:00"))};
        // At 10:00:00 the task still runs, since its end is 12:00:00, but its one occurrence at
        // 09:00:03 is past. That is how the nothing-to-come text is reached.
        struct Case {
            const char *what;
            bool speechOn;
            bool clockOn;
            int now;
            const char16_t *status;
            bool enabled;
        } cases[] = {
            {"task clock off", true, false, 8 * H, u"不在工作时段内", true},
            {"task clock off, speech off", false, false, 8 * H, u"不在工作时段内", true},
            {"nothing to come", true, true, 10 * H, u"今天没有待播任务", true},
            {"speech off", false, true, 8 * H, u"未开启播音功能", false},
        };
        for (const Case &c : cases) {
            SpeechDay d = saturdayAt(c.now);
            d.speechOn = c.speechOn;
            d.clockOn = c.clockOn;
            const TodaySpeechList list = TodaySpeechList::build(tasks, d, noContent());
            QVERIFY2(list.rows().empty() && list.records().empty(), c.what);
            QVERIFY2(list.status() == QString::fromUtf16(c.status), c.what);
            QVERIFY2(list.enabled() == c.enabled, c.what);
        }
    }

    // A refused name does not drop the task: its rows at 09:10:00 and 09:20:00 are listed without
    // content and marked as not speakable.
    void listsANameThatFailsTheNameTestWithoutContentAndUnspeakable()
    {
        TempProgramFolder folder;
        const QList<SpeechTask> tasks{task(QStringLiteral("../早操"), QStringLiteral("09:00:00"), QStringLiteral("10"),
                                           QStringLiteral("09:20:00"))};
        SpeechContentFiles files(folder.path());
        const TodaySpeechList list = TodaySpeechList::build(
            tasks, saturdayAt(8 * H), [&files](const QString &name) { return files.readINIcnt(name); });
        QCOMPARE(list.rows().size(), size_t(2));
        for (const WaitingRow &row : list.rows()) {
            QVERIFY(!row.speakable);
            QVERIFY(row.content.isEmpty());
        }
        // One line for two rows: the refusal is logged once for the task, not for each occurrence.
        QCOMPARE(list.log().size(), 1);
        QVERIFY(list.log().at(0).contains(QStringLiteral("../早操")));
    }

    void readsContentFilesWholeWithLetterCaseIgnored()
    {
        TempProgramFolder folder;
        // 请同学们做好准备 in the code page, as the editor writes it.
        const QByteArray words = "\xc7\xeb\xcd\xac\xd1\xa7\xc3\xc7\xd7\xf6\xba\xc3\xd7\xbc\xb1\xb8\r\n";
        folder.writeBytes(QStringLiteral("Morning News.INI"), words);
        folder.writeBytes(QStringLiteral("早操.ini"), "C:\\tone\\bell.wav\r\n");
        SpeechContentFiles files(folder.path());
        // Makes a refused name differ from an empty text, which a plain value_or with an empty
        // string would hide.
        const auto read = [&files](const char16_t *name) {
            return files.readINIcnt(QString::fromUtf16(name)).value_or(QStringLiteral("<refused>"));
        };
        // Asked for with spaces around it and in small letters, while the file is Morning
        // News.INI: the spaces are trimmed, and case is ignored in the extension too.
        QCOMPARE(read(u" morning news "), QStringLiteral("请同学们做好准备\r\n"));
        QCOMPARE(read(u"早操"), QStringLiteral("C:\\tone\\bell.wav\r\n"));
        // A name without a file is accepted and reads as empty; only the last two names, which
        // break the name test, are refused.
        QCOMPARE(read(u"午间"), QString());
        QCOMPARE(read(u"【TTS】"), QStringLiteral("<refused>"));
        QCOMPARE(read(u"a:b"), QStringLiteral("<refused>"));
    }

    // Row numbers start at 1, so with two rows 0 and 3 lie just outside and must be turned down
    // with false. Number 2 changes rows()[1] and leaves rows()[0] as it was.
    void changesTheStateOfANumberedRowOnly()
    {
        const QList<SpeechTask> tasks{
            task(QStringLiteral("甲"), QStringLiteral("09:00:00"), QStringLiteral("10"), QStringLiteral("09:20:00"))};
        TodaySpeechList list = TodaySpeechList::build(tasks, saturdayAt(8 * H), noContent());
        QVERIFY(!list.WL_CellForeColor(0, WaitingRow::State::Spoken));
        QVERIFY(!list.WL_CellForeColor(3, WaitingRow::State::Spoken));
        QVERIFY(list.WL_CellForeColor(2, WaitingRow::State::Delayed));
        QCOMPARE(list.rows()[0].state, WaitingRow::State::Waiting);
        QCOMPARE(list.rows()[1].state, WaitingRow::State::Delayed);
        // Sets the status and empties rows and records together, so no occurrence outlives the
        // list it belonged to.
        list.WHF_flag(QStringLiteral("不在工作时段内"));
        QVERIFY(list.rows().empty() && list.records().empty());
        QCOMPARE(list.status(), QStringLiteral("不在工作时段内"));
    }
};

QTEST_GUILESS_MAIN(TodaySpeechListTest)
#include "todayspeechlist_test.moc"
