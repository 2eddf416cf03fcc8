/*
 * Checks how the texts of a task are read: time of day, volume, and the rule for the days it runs
 * on. The first three readings are table-driven, with a _data function supplying rows to the test
 * of the same name. Refusals matter as much as values, since a bad time or volume must come with a
 * reason, and a day rule must tell "not today" from "not understood".
 */
#include "tasks/dayrule.h"
#include "tasks/mediatask.h"
#include "tasks/timeofday.h"

#include <QTest>

class TaskTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTimesOfDay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("second"); // -1: refused
        QTest::newRow("two-digit") << "09:00:00" << 9 * 3600;
        QTest::newRow("one-digit hour") << "9:00:00" << 9 * 3600;
        // 14 hours, 30 minutes and 5 seconds are 50400 + 1800 + 5 = 52205 seconds after midnight.
        QTest::newRow("blanks around") << " 14:30:05 " << 14 * 3600 + 30 * 60 + 5;
        QTest::newRow("no seconds") << "7:05" << 7 * 3600 + 5 * 60;
        QTest::newRow("midnight") << "00:00:00" << 0;
        QTest::newRow("last second") << "23:59:59" << 86399;
        // The day ends at 86399. 24:00:00 is refused rather than taken as the next midnight.
        QTest::newRow("hour 24") << "24:00:00" << -1;
        QTest::newRow("hour 25") << "25:00:00" << -1;
        QTest::newRow("minute 60") << "10:60:00" << -1;
        QTest::newRow("second 60") << "10:00:60" << -1;
        QTest::newRow("letters") << "abc" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("negative") << "-1:00:00" << -1;
        QTest::newRow("date and time") << "2026-05-04 10:00:00" << -1;
        // The hour may have one digit or two, but not three, even if its value would be in range.
        QTest::newRow("three digits") << "009:00:00" << -1;
        QTest::newRow("empty field") << "9::00" << -1;
        QTest::newRow("trailing colon") << "9:00:" << -1;
        QTest::newRow("hour alone") << "9" << -1;
        // Full-width digits count as digits for QChar::isDigit, so a check built on that would let
        // this text through.
        QTest::newRow("full-width digits") << "０９:００:００" << -1;
    }
    void readsTimesOfDay()
    {
        QFETCH(QString, text);
        QFETCH(int, second);
        QString reason;
        const std::optional<int> got = TimeOfDay::parse(text, &reason);
        // The marker -1 cannot clash with a real result, as seconds run from 0 to 86399. A refusal
        // must also fill in the reason.
        if (second < 0) {
            QVERIFY(!got);
            QVERIFY(!reason.isEmpty());
        } else {
            QCOMPARE(got.value(), second);
        }
    }

    void wrapsOverMidnight()
    {
        // The distance goes forward and over midnight: from 86396 it is 4 seconds to midnight and
        // 2 more to second 2, which makes 6. Equal times give 0, not a whole day.
        QCOMPARE(TimeOfDay::forwardDistance(86399, 0), 1);
        QCOMPARE(TimeOfDay::forwardDistance(86396, 2), 6);
        QCOMPARE(TimeOfDay::forwardDistance(10, 10), 0);
        // Seconds past the end of the day wrap around: 86461 - 86400 = 61, shown as one minute and
        // one second.
        QCOMPARE(TimeOfDay::text(86400 + 61), QStringLiteral("00:01:01"));
    }

    void readsVolumes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("volume"); // -1: refused
        QTest::newRow("plain") << "80" << 80;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("hundred") << "100" << 100;
        QTest::newRow("blanks") << " 30 " << 30;
        // A volume above 100 is refused, not lowered to 100.
        QTest::newRow("too loud") << "300" << -1;
        QTest::newRow("negative") << "-5" << -1;
        QTest::newRow("letters") << "abc" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void readsVolumes()
    {
        QFETCH(QString, text);
        QFETCH(int, volume);
        MediaTask task;
        // The volume of a media task is kept as text in its type field, so that is where the test
        // puts it.
        task.type = text;
        QString reason;
        const std::optional<int> got = task.volume(&reason);
        if (volume < 0) {
            QVERIFY(!got);
            QVERIFY(!reason.isEmpty());
        } else {
            QCOMPARE(got.value(), volume);
        }
    }

    void matchesDayRules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<bool>("readable");
        // Fixed dates keep the result independent of the day on which the tests run.
        const QDate monday(2026, 5, 4), saturday(2026, 5, 9), sunday(2026, 5, 10);
        QTest::newRow("every day") << "每天" << sunday << true << true;
        QTest::newRow("on its date") << "指定 2026-05-04" << monday << true << true;
        // Both this row and the next expect no match. The difference is that this rule was
        // understood and just names another day, while the next one cannot be read.
        QTest::newRow("another date") << "指定 2026-05-04" << saturday << false << true;
        QTest::newRow("date bad") << "指定 2026-13-40" << monday << false << false;
        QTest::newRow("date missing") << "指定" << monday << false << false;
        QTest::newRow("mon wed fri on monday") << "一三五" << monday << true << true;
        QTest::newRow("mon wed fri on saturday") << "一三五" << saturday << false << true;
        QTest::newRow("weekend saturday") << "六日" << saturday << true << true;
        QTest::newRow("weekend sunday") << "六日" << sunday << true << true;
        // An empty rule counts as readable, yet matches no day.
        QTest::newRow("empty") << "" << monday << false << true;
        // The rule has to fit as a whole. Monday is used so that a mere search for 一 inside the
        // text would wrongly match; the next row does the same for 每天.
        QTest::newRow("garbage with a weekday") << "abc一" << monday << false << false;
        QTest::newRow("every day inside garbage") << "不是每天" << monday << false << false;
    }
    void matchesDayRules()
    {
        QFETCH(QString, rule);
        QFETCH(QDate, day);
        QFETCH(bool, matches);
        QFETCH(bool, readable);
        const DayRule r = DayRule::parse(rule);
        QCOMPARE(r.matches(day), matches);
        QCOMPARE(r.readable(), readable);
    }

    void givesTheWeekdayCharacter()
    {
        const QString expected = QStringLiteral("一二三四五六日");
        // Starts on a Monday, so i is the position in the expected text: 0 gives 一, and 6, the
        // Sunday, gives 日.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(DayRule::weekdayCharacter(QDate(2026, 5, 4).addDays(i)), QString(expected.at(i)));
    }
};

QTEST_GUILESS_MAIN(TaskTextsTest)
#include "tasktexts_test.moc"
