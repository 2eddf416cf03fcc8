/*
 * Checks the list of dates without playing against the exact bytes of its ini file, for adding,
 * removing, loading at start and failing reads or writes. The tests make a temporary program
 * folder, put a file in it or leave it empty, run the list object and then compare both its dates
 * and the file. The rule behind the later tests is that a list read only in part must not replace
 * the file it came from.
 */
#include "tasks/noplaydates.h"

#include "fakes/tempprogramfolder.h"
#include "fakes/testmedia.h"
#include "store/messagelog.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {
const QString dateFile = QStringLiteral("【DATE】.ini");

// Builds the file text expected for a list: keys count from zero and the number of dates follows
// in its own section. One date gives Date0=2026-05-01 and quantity=1, an empty list gives both
// headings and quantity=0. Lines end in CRLF and the comparison is by byte, so a changed key or
// line end fails the tests.
QByteArray fileOf(const QStringList &dates)
{
    QByteArray b = "[Holiday]\r\n";
    for (int i = 0; i < dates.size(); ++i)
        b += "Date" + QByteArray::number(i) + "=" + dates.at(i).toLatin1() + "\r\n";
    return b + "[The number of Date]\r\nquantity=" + QByteArray::number(dates.size()) + "\r\n";
}
} // namespace

class NoPlayDatesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addsInCalendarOrderAndRefusesDuplicates()
    {
        // The folder comes first, because station() works on the date file inside it.
        TempProgramFolder folder;
        NoPlayDates dates = NoPlayDates::station();
        QCOMPARE(dates.add(QDate(2026, 10, 1)), NoPlayDates::AddResult::Added);
        QCOMPARE(dates.add(QDate(2026, 5, 1)), NoPlayDates::AddResult::Added);
        // October was added first but ends up as Date1: the list is sorted on adding, and the file
        // is renumbered with it.
        QCOMPARE(folder.readBytes(dateFile), fileOf({"2026-05-01", "2026-10-01"}));
        QCOMPARE(dates.add(QDate(2026, 5, 1)), NoPlayDates::AddResult::Duplicate);
        QCOMPARE(dates.dates(), (QStringList{"2026-05-01", "2026-10-01"}));
        QVERIFY(dates.contains(QDate(2026, 5, 1)));
        QVERIFY(!dates.contains(QDate(2026, 5, 2)));
    }

    void removesADate()
    {
        TempProgramFolder folder;
        NoPlayDates dates = NoPlayDates::station();
        dates.add(QDate(2026, 5, 1));
        dates.add(QDate(2026, 10, 1));
        QVERIFY(dates.remove(QStringLiteral("2026-10-01")));
        QCOMPARE(folder.readBytes(dateFile), fileOf({"2026-05-01"}));
        // Removing a date that is not in the list counts as success and changes nothing.
        QVERIFY(dates.remove(QStringLiteral("2027-01-01")));
        QCOMPARE(dates.dates(), QStringList{"2026-05-01"});
        QVERIFY(dates.remove(QStringLiteral("2026-05-01")));
        // Removing the last date leaves a file with an empty list, not a missing file.
        QCOMPARE(folder.readBytes(dateFile), fileOf({}));
    }

    void dropsPastDatesAtStart()
    {
        TempProgramFolder folder;
        folder.writeBytes(dateFile, fileOf({"2026-05-03", "2026-05-04", "2026-05-05"}));
        NoPlayDates dates = NoPlayDates::station();
        // The start day itself is kept and only days before it go. Dropping them is normal work,
        // so no log line comes back.
        QVERIFY(dates.loadAtStart(QDate(2026, 5, 4)).isEmpty());
        QCOMPARE(dates.dates(), (QStringList{"2026-05-04", "2026-05-05"}));
        // The shortened list is saved at once, with 2026-05-04 moved from Date1 to Date0.
        QCOMPARE(folder.readBytes(dateFile), fileOf({"2026-05-04", "2026-05-05"}));
    }

    void firstStartWritesAnEmptyList()
    {
        TempProgramFolder folder;
        NoPlayDates dates = NoPlayDates::station();
        // There is no file yet; loading creates one with a quantity of zero.
        dates.loadAtStart(QDate(2026, 5, 4));
        QVERIFY(dates.dates().isEmpty());
        QCOMPARE(folder.readBytes(dateFile), fileOf({}));
    }

    void skipsAnUnreadableValueAndLeavesTheFile()
    {
        TempProgramFolder folder;
        // Four cases in one file: a past date, a word, a date without leading zeros and a full
        // date.
        const QByteArray bytes = "[Holiday]\r\nDate0=2026-05-01\r\nDate1=soon\r\nDate2=2026-6-1\r\nDate3=2026-07-01\r\n"
                                 "[The number of Date]\r\nquantity=4\r\n";
        folder.writeBytes(dateFile, bytes);
        NoPlayDates dates = NoPlayDates::station();
        const QStringList log = dates.loadAtStart(QDate(2026, 5, 4));
        // Reading goes on after the bad value; a short form is read as a date.
        QCOMPARE(dates.dates(), (QStringList{"2026-06-01", "2026-07-01"}));
        QVERIFY(log.join(QLatin1Char('\n')).contains(QStringLiteral("soon")));
        // The past date is gone from the list in memory but stays in the file: with a value that
        // could not be read, the file is not saved back, so nothing the user typed is lost.
        QCOMPARE(folder.readBytes(dateFile), bytes);
    }

    // No list is written from a read that failed or missed part of the file:
    // the file stays byte for byte, named in the log, and so it does at an edit.
    void fileThatCannotBeReadWhollyIsNeverRewritten_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: a folder in the file's place
        QTest::addColumn<QStringList>("loaded");
        QTest::newRow("folder in its place") << QByteArray() << QStringList{};
        QTest::newRow("256 KB of random bytes") << TestMedia::randomBytes(256 * 1024) << QStringList{};
        // The date before the broken line is still loaded and used, yet the file counts as not
        // wholly read.
        QTest::newRow("an unreadable line")
            << QByteArray("[Holiday]\r\nDate0=2026-06-01\r\n\x80\x81\r\n[The number of Date]\r\nquantity=1\r\n")
            << QStringList{"2026-06-01"};
    }

    void fileThatCannotBeReadWhollyIsNeverRewritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, loaded);
        TempProgramFolder folder;
        MessageLog log;
        installMessageLog(&log);
        log.load();
        if (bytes.isEmpty())
            QVERIFY(QDir(folder.path()).mkdir(dateFile));
        else
            folder.writeBytes(dateFile, bytes);
        // Empty bytes stand for the case with a folder in the file's place, where the check is
        // that the folder is still there; otherwise the bytes must be the same as before.
        const auto untouched = [&] {
            return bytes.isEmpty() ? QFileInfo(folder.file(dateFile)).isDir() : folder.readBytes(dateFile) == bytes;
        };

        NoPlayDates dates = NoPlayDates::station();
        // Loading returns its messages instead of logging them, so the test passes them on for the
        // log check below.
        for (const QString &line : dates.loadAtStart(QDate(2026, 5, 4)))
            logLine(line);
        QCOMPARE(dates.dates(), loaded);
        QVERIFY(untouched());
        // The log must give the full path, so that the user can find the file.
        QVERIFY(log.text().contains(folder.file(dateFile)));

        // The failed read is remembered: a later edit is refused as a failed write, and the new
        // date does not stay in memory either.
        QCOMPARE(dates.add(QDate(2026, 7, 1)), NoPlayDates::AddResult::WriteFailed);
        QCOMPARE(dates.dates(), loaded);
        QVERIFY(untouched());
        installMessageLog(nullptr);
    }

    void failedWriteKeepsTheList()
    {
        TempProgramFolder folder;
        // The parent folder does not exist, so the file cannot be created.
        NoPlayDates dates(folder.file(QStringLiteral("missing-folder/【DATE】.ini")));
        QString error;
        QCOMPARE(dates.add(QDate(2026, 5, 1), &error), NoPlayDates::AddResult::WriteFailed);
        QVERIFY(!error.isEmpty());
        // The date is taken into the list only when it was saved, so memory and file do not drift
        // apart.
        QVERIFY(dates.dates().isEmpty());
    }
};

QTEST_GUILESS_MAIN(NoPlayDatesTest)
#include "noplaydates_test.moc"
