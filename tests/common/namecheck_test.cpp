/*
 * Runs NameCheck over tables of names and compares the verdicts, then checks the list of station
 * file names and the path built for an item. Qt Test fills a table from each _data slot and then
 * calls the slot of the same name once per row, which fetches the columns by their names. The path
 * tests keep a TempProgramFolder alive while they run, because the expected path is worked out
 * from it.
 */
#include "common/namecheck.h"

#include "fakes/tempprogramfolder.h"

#include <QDir>
#include <QTest>

using NameCheck::Verdict;

// Lets a test table hold a Verdict, since addColumn and QFETCH pass values through Qt's meta-type
// system.
Q_DECLARE_METATYPE(NameCheck::Verdict)

class NameCheckTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void judgesNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("plain latin") << QStringLiteral("Morning bell") << Verdict::Usable;
        QTest::newRow("chinese") << QStringLiteral("早操音乐") << Verdict::Usable;
        QTest::newRow("99 bytes") << QString(99, QLatin1Char('a')) << Verdict::Usable;
        QTest::newRow("100 bytes") << QString(100, QLatin1Char('a')) << Verdict::TooLong;
        // A Chinese character counts as two bytes here and a Latin one as one: 49 * 2 + 1 = 99
        // passes, while 50 * 2 = 100 is too long. Both names have 50 characters, so a plain
        // character count could not tell them apart.
        QTest::newRow("49 chinese + 1 latin") << QString(49, QChar(0x5F00)) + QLatin1Char('a') << Verdict::Usable;
        QTest::newRow("50 chinese") << QString(50, QChar(0x5F00)) << Verdict::TooLong;
        // The string is 103 characters long; only without the two blanks at each end does it come
        // down to the 99 allowed.
        QTest::newRow("blanks do not count")
            << QStringLiteral("  ") + QString(99, QLatin1Char('a')) + QStringLiteral("  ") << Verdict::Usable;
        QTest::newRow("empty") << QString() << Verdict::Empty;
        QTest::newRow("only blanks") << QStringLiteral(" \t ") << Verdict::Empty;
        QTest::newRow("bar") << QStringLiteral("a|b") << Verdict::ForbiddenCharacter;
        QTest::newRow("double quote") << QStringLiteral("say \"hi\"") << Verdict::ForbiddenCharacter;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << Verdict::ForbiddenCharacter;
        QTest::newRow("parent folder") << QStringLiteral("../x") << Verdict::ForbiddenCharacter;
        QTest::newRow("colon") << QStringLiteral("8:00") << Verdict::ForbiddenCharacter;
        QTest::newRow("star") << QStringLiteral("a*") << Verdict::ForbiddenCharacter;
        QTest::newRow("question") << QStringLiteral("a?") << Verdict::ForbiddenCharacter;
        QTest::newRow("angles") << QStringLiteral("<a>") << Verdict::ForbiddenCharacter;
        // The 121 characters break both rules, so this row fixes which verdict wins.
        QTest::newRow("forbidden before length")
            << QString(120, QLatin1Char('a')) + QLatin1Char('|') << Verdict::ForbiddenCharacter;
        // A tab at the ends is a blank, as the row of only blanks shows, but inside the name it is
        // refused.
        QTest::newRow("tab inside") << QStringLiteral("a\tb") << Verdict::ControlCharacter;
        QTest::newRow("newline inside") << QStringLiteral("a\nb") << Verdict::ControlCharacter;
        // QString keeps its own length, so the name really has three characters and does not end
        // at the NUL.
        QTest::newRow("nul inside") << QStringLiteral("a") + QChar(0) + QStringLiteral("b")
                                    << Verdict::ControlCharacter;
        QTest::newRow("song list") << QStringLiteral("【SONG】") << Verdict::StationFileName;
        // Outer blanks, letter case and suffix must all be ignored together.
        QTest::newRow("song list, other case, suffix") << QStringLiteral(" 【song】.INI ") << Verdict::StationFileName;
        QTest::newRow("log with txt") << QStringLiteral("【PLAYLOG】.txt") << Verdict::StationFileName;
        QTest::newRow("speech list") << QStringLiteral("【TTS】") << Verdict::StationFileName;
        QTest::newRow("tone") << QStringLiteral("tone") << Verdict::StationFileName;
        // The match is on the whole name, not on how it begins.
        QTest::newRow("near a station name") << QStringLiteral("【SONG】2") << Verdict::Usable;
    }
    void judgesNames()
    {
        QFETCH(QString, name);
        QFETCH(Verdict, verdict);
        QCOMPARE(NameCheck::check(name), verdict);
    }

    void knowsEveryStationFile()
    {
        for (const QString &n : NameCheck::stationFileNames())
            QVERIFY2(NameCheck::isStationFileName(n + QStringLiteral(".ini")), qPrintable(n));
        // The loop would also pass over a shorter or empty list; this count is what fails when a
        // name is lost or added.
        QCOMPARE(NameCheck::stationFileNames().size(), 12);
    }

    void buildsItemPathInsideProgramFolder()
    {
        const TempProgramFolder folder;
        const auto path = NameCheck::itemFilePath(QStringLiteral("  早操  "), QStringLiteral(".ini"));
        // QVERIFY leaves the slot on failure, so the empty optional is not dereferenced below.
        QVERIFY(path.has_value());
        QCOMPARE(*path, QDir::cleanPath(folder.path() + QStringLiteral("/早操.ini")));
    }

    void refusesItemPathForRefusedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("parent folder") << QStringLiteral("../x") << QStringLiteral(".ini");
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << QStringLiteral(".ini");
        QTest::newRow("station file") << QStringLiteral("【SONG】") << QStringLiteral(".ini");
        QTest::newRow("empty") << QString() << QStringLiteral(".txt");
        // The name alone is fine. Joined to the folder, "x/../../y.ini" steps out of x and then
        // out of the folder, so the suffix has to be judged too.
        QTest::newRow("suffix leaving the folder") << QStringLiteral("x") << QStringLiteral("/../../y.ini");
    }
    void refusesItemPathForRefusedName()
    {
        QFETCH(QString, name);
        QFETCH(QString, suffix);
        const TempProgramFolder folder;
        QVERIFY(!NameCheck::itemFilePath(name, suffix).has_value());
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc include follows
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(NameCheckTest)
#include "namecheck_test.moc"
