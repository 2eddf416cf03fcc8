/*
 * Checks the functions that turn typed text into what the voice gets: placeholders for date and
 * time, paths of wav files, and text for the Cantonese voice. They work on their arguments alone,
 * so no window is needed and the main function is the one without a GUI. For the tables, Qt Test
 * runs the _data slot first and then the slot of the same name once for each row.
 */
#include "speech/speaktext.h"

#include <QTest>

class SpeakTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void spokenTimeNamesThePartOfTheDay_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("spoken");
        // The rows sit on the borders: up to hour 12 it is 早上, from 13 下午, from 19 晚上. Hours after
        // 12 lose 12, so 13:07 becomes 1:07, while 0 and 12 stay. The hour has no leading zero,
        // but the minutes keep theirs.
        QTest::newRow("midnight") << QTime(0, 5) << QStringLiteral("早上0:05");
        QTest::newRow("morning") << QTime(9, 5) << QStringLiteral("早上9:05");
        QTest::newRow("noon is morning") << QTime(12, 30) << QStringLiteral("早上12:30");
        QTest::newRow("afternoon") << QTime(13, 7) << QStringLiteral("下午1:07");
        QTest::newRow("last afternoon hour") << QTime(18, 59) << QStringLiteral("下午6:59");
        QTest::newRow("evening") << QTime(19, 0) << QStringLiteral("晚上7:00");
        QTest::newRow("late evening") << QTime(23, 45) << QStringLiteral("晚上11:45");
    }
    void spokenTimeNamesThePartOfTheDay()
    {
        QFETCH(QTime, time);
        QFETCH(QString, spoken);
        // The words around the placeholder must come through untouched; the date plays no part
        // here.
        QCOMPARE(SpeakText::Dt_Check(QStringLiteral("现在是%Time。"), QDateTime(QDate(2026, 5, 4), time)),
                 QStringLiteral("现在是") + spoken + QStringLiteral("。"));
    }

    void replacesEveryPlaceholderInItsExactLetterCase()
    {
        // Week and date are known with a capital or a small first letter, the time only as %Time.
        // The last %Time shows that a second one is replaced too.
        const QString text = QStringLiteral("%Week|%week|%WEEK|%Date|%date|%DATE|%Time|%time|%Time");
        // 2026-05-04 is a Monday, 2026-05-10 a Sunday.
        QCOMPARE(SpeakText::Dt_Check(text, QDateTime(QDate(2026, 5, 4), QTime(8, 0))),
                 QStringLiteral("星期一|星期一|%WEEK|2026-05-04|2026-05-04|%DATE|早上8:00|%time|早上8:00"));
        // QDate counts Sunday as day 7, the far edge of the week's names.
        QCOMPARE(SpeakText::Dt_Check(QStringLiteral("%Week"), QDateTime(QDate(2026, 5, 10), QTime(8, 0))),
                 QStringLiteral("星期日"));
    }

    void aWavPathIsCleanedAndNamesAFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<bool>("isFile");
        QTest::newRow("path with blanks and a line break")
            << QStringLiteral("  /srv/sounds/bell.WAV\r\n") << QStringLiteral("/srv/sounds/bell.WAV") << true;
        QTest::newRow("path broken over two lines")
            << QStringLiteral("/srv/so\nunds/bell.wav") << QStringLiteral("/srv/sounds/bell.wav") << true;
        // Cleaning and naming a file are two answers: .wav anywhere removes line breaks and outer
        // blanks, but only a text ending in it is a file.
        QTest::newRow(".wav inside a text")
            << QStringLiteral(" 请听bell.wav的\r\n提示音 ") << QStringLiteral("请听bell.wav的提示音") << false;
        QTest::newRow("no .wav: left as it is")
            << QStringLiteral("  你好\r\n世界 ") << QStringLiteral("  你好\r\n世界 ") << false;
    }
    void aWavPathIsCleanedAndNamesAFile()
    {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QFETCH(bool, isFile);
        const SpeakText::Compose compose = SpeakText::isCompose(text);
        QCOMPARE(compose.text, cleaned);
        QCOMPARE(compose.isFile, isFile);
    }

    void cantoneseTextGetsHalfWidthPunctuationAndTraditionalCharacters()
    {
        QString error;
        // Without the voice window in between, the result must match what the speaking test
        // expects for the same words.
        QCOMPARE(SpeakText::GBtoBig5(QStringLiteral("你好，世界：欢迎"), &error), QStringLiteral("你好,世界:歡迎"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Characters no GBK code page holds come through.
        QCOMPARE(SpeakText::GBtoBig5(QStringLiteral("发展€😀𠀀")), QStringLiteral("發展€😀𠀀"));
    }
};

QTEST_GUILESS_MAIN(SpeakTextTest)
#include "speaktext_test.moc"
