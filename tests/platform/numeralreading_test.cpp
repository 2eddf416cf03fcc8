/*
 * Checks that clock times and dates written in digits are read out as Chinese numerals, and that a
 * position in the spoken text leads back to the written one. The conversion slot is table-driven:
 * Qt Test calls the _data slot of the same name first, then runs the test once per row. The
 * mapping slot builds one reading and queries it repeatedly.
 */
#include "platform/numeralreading.h"

#include <QTest>

class NumeralReadingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTimesAndDatesInChineseNumerals_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<bool>("traditional");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("minutes under ten") << QStringLiteral("早上9:05") << false << QStringLiteral("早上九点零五分");
        QTest::newRow("the hourly time") << QStringLiteral("现在是北京时间,9:00整") << false
                                         << QStringLiteral("现在是北京时间,九点整");
        QTest::newRow("two o'clock, tens of minutes")
            << QStringLiteral("2:30与12:15") << false << QStringLiteral("两点三十分与十二点十五分");
        QTest::newRow("midnight, seconds, full-width colon")
            << QStringLiteral("0:00:07 23：41") << false << QStringLiteral("零点零分零七秒 二十三点四十一分");
        QTest::newRow("date") << QStringLiteral("2024-05-06") << false << QStringLiteral("二〇二四年五月六日");
        QTest::newRow("date with tens") << QStringLiteral("今天2030-12-31。") << false
                                        << QStringLiteral("今天二〇三〇年十二月三十一日。");
        QTest::newRow("Cantonese") << QStringLiteral("2:05與8:00整") << true << QStringLiteral("兩點零五分與八點整");
        // The first five pieces look like a time or date but break a limit: hour 25, minute 61, 30
        // February, three digits before the colon, four after it. The result must equal the input
        // exactly.
        QTest::newRow("no time, no date: digits stay")
            << QStringLiteral("25:00 9:61 2024-02-30 123:45 1:2345 電話8123-4567") << false
            << QStringLiteral("25:00 9:61 2024-02-30 123:45 1:2345 電話8123-4567");
    }
    void readsTimesAndDatesInChineseNumerals()
    {
        QFETCH(QString, original);
        QFETCH(bool, traditional);
        QFETCH(QString, spoken);
        QCOMPARE(NumeralReading(original, traditional).text(), spoken);
    }

    void wordPositionsMapBackToTheOriginalText()
    {
        const QString original = QStringLiteral("现在是9:00整，日期2024-05-06。");
        const NumeralReading reading(original, false);
        QCOMPARE(reading.text(), QStringLiteral("现在是九点整，日期二〇二四年五月六日。"));
        struct Case {
            qsizetype start, length;
            QString word;
        };
        // start and length index the spoken text; word is what the returned range must cover in
        // the original. The nine-character spoken date starts at 9, while the ten written
        // characters start at 11.
        const Case cases[] = {
            {0, 3, QStringLiteral("现在是")},     {3, 2, QStringLiteral("9:00")}, // 九点
            {4, 1, QStringLiteral("9:00")},                                       // inside the time
            {5, 1, QStringLiteral("整")},         {3, 3, QStringLiteral("9:00整")},
            {9, 9, QStringLiteral("2024-05-06")}, // the whole date
            {18, 1, QStringLiteral("。")},
        };
        for (const Case &c : cases) {
            const NumeralReading::Range range = reading.originalRange(c.start, c.length);
            QCOMPARE(original.mid(range.start, range.length), c.word);
        }
        // The spoken text has 19 characters, so 40 lies past its end and must give an empty range
        // at the end of the original.
        const NumeralReading::Range past = reading.originalRange(40, 3);
        QCOMPARE(past.start, original.size());
        QCOMPARE(past.length, 0);
    }
};

QTEST_GUILESS_MAIN(NumeralReadingTest)
#include "numeralreading_test.moc"
