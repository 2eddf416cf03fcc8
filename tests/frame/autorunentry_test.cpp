/*
 * Checks the desktop entry that starts the station at login: where it lies, how its Exec line is
 * written and read back, how it is replaced or deleted, and how an older entry is migrated to it.
 * Before each test init() points XDG_CONFIG_HOME at a fresh temporary folder, so no test sees
 * another's entries or touches the user's own. The migration tests add ScriptedDialogs for the
 * answer and a lambda that collects the log lines.
 */
#include "fakes/fakeclock.h"
#include "fakes/scripteddialogs.h"
#include "frame/autorunentry.h"
#include "frame/autorunmigration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString program = QStringLiteral("/opt/tollanix/Tollanix");

// A missing file reads as empty, so the content checks that follow fail with a plain message.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the Exec value unquoted, straight from the bytes given. A failed QVERIFY returns from
// this helper only: the test is marked as failed but its next lines still run.
void writeOldEntry(const QString &folder, const QByteArray &exec)
{
    QDir().mkpath(folder);
    QFile f(folder + QStringLiteral("/MySoftware.desktop"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Desktop Entry]\nType=Application\nName=MySoftware\nExec=" + exec + "\n");
}
} // namespace

class AutoRunEntryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Assigning the new folder deletes that of the test before, with whatever entries it held.
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_config->path().toLocal8Bit());
    }

    void cleanup() { qunsetenv("XDG_CONFIG_HOME"); }

    void entriesLieInTheAutostartFolderOfTheConfigHome()
    {
        const AutoRunEntry entry(program);
        QCOMPARE(entry.entryPath(), m_config->path() + QStringLiteral("/autostart/澜岱多媒体定时播放系统.desktop"));
        QCOMPARE(entry.oldEntryPath(), m_config->path() + QStringLiteral("/autostart/MySoftware.desktop"));
    }

    void noEntryReadsAsEmpty()
    {
        // Neither the entries nor the autostart folder exist yet. QString compares null and empty
        // as equal, so either passes.
        const AutoRunEntry entry(program);
        QCOMPARE(entry.autoRunValueGet(), QString());
        QCOMPARE(entry.oldAutoRunValueGet(), QString());
    }

    void writesAUtf8DesktopEntryWithTheProgramQuoted()
    {
        AutoRunEntry entry(program);
        QVERIFY(entry.autoRunSet(true, false));
        // The raw bytes are checked besides the getter, because a writer and a reader with the
        // same mistake would agree with each other.
        const QByteArray bytes = readAll(entry.entryPath());
        QVERIFY(bytes.startsWith("[Desktop Entry]\n"));
        QVERIFY(bytes.contains("Type=Application\n"));
        QVERIFY(bytes.contains(QStringLiteral("Name=澜岱多媒体定时播放系统\n").toUtf8()));
        QVERIFY(bytes.contains("Exec=\"/opt/tollanix/Tollanix\"\n"));
        QCOMPARE(entry.autoRunValueGet(), program);
    }

    // Two layers of escaping add up. Quoting the argument puts a backslash before a quote, a
    // dollar or a backslash; the string rules of the desktop file then double each backslash. So
    // one backslash in the path becomes two, then four, and a quote ends up behind two. A percent
    // sign is doubled instead, since alone it would start a field code such as %U.
    void execQuotesAndEscapes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << QStringLiteral("/a/b") << QStringLiteral("\"/a/b\"");
        QTest::newRow("blank") << QStringLiteral("/my apps/T") << QStringLiteral("\"/my apps/T\"");
        QTest::newRow("quote") << QStringLiteral("/a\"b") << QStringLiteral("\"/a\\\\\"b\"");
        QTest::newRow("dollar") << QStringLiteral("/a$HOME") << QStringLiteral("\"/a\\\\$HOME\"");
        QTest::newRow("backslash") << QStringLiteral("/a\\b") << QStringLiteral("\"/a\\\\\\\\b\"");
        QTest::newRow("percent") << QStringLiteral("/100%/T") << QStringLiteral("\"/100%%/T\"");
        QTest::newRow("chinese") << QStringLiteral("/播放/T") << QStringLiteral("\"/播放/T\"");
    }

    void execQuotesAndEscapes()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(AutoRunEntry::execValue(path), exec);
        // The way back must undo both layers, or autoRunValueGet would give a path that differs
        // from the running program's.
        QCOMPARE(AutoRunEntry::execProgram(exec), path);
    }

    // The station comes back on the program folder it was set up in; the
    // folder is one quoted argument of env, whatever it holds.
    void entryStartsTheStationOnItsProgramFolder()
    {
        // A blank, quotes, a dollar and a percent sign in one folder name, so every kind of escape
        // but the backslash's own has to work inside a single argument.
        const QString home = QStringLiteral("/srv/my \"station\" $HOME 100%");
        AutoRunEntry entry(program, AutoRunEntry::defaultFolder(), home);
        QVERIFY(entry.autoRunSet(true, false));
        const QByteArray bytes = readAll(entry.entryPath());
        // The newline in front ties the match to the start of a line, so a key that merely ends in
        // "Exec" could not satisfy it.
        QVERIFY2(bytes.contains("\nExec=/usr/bin/env \"TOLLANIX_HOME=/srv/my \\\\\"station\\\\\" \\\\$HOME 100%%\" "
                                "\"/opt/tollanix/Tollanix\"\n"),
                 bytes.constData());
        const QString exec = AutoRunEntry::execValue(program, home);
        QCOMPARE(AutoRunEntry::execArguments(exec).value(),
                 (QStringList{QStringLiteral("/usr/bin/env"), QStringLiteral("TOLLANIX_HOME=") + home, program}));
        // Although the command is now env, the getter passes over it and the variable and still
        // gives the station's program, which is what callers compare.
        QCOMPARE(entry.autoRunValueGet(), program);

        // env would read a program path holding "=" as one more variable.
        AutoRunEntry odd(QStringLiteral("/opt/a=b/Tollanix"), AutoRunEntry::defaultFolder(), home);
        QVERIFY(!odd.autoRunSet(true, false));
    }

    // Entries written by other programs need not be quoted. Arguments after the program are
    // dropped, an unclosed quote gives an empty path rather than a guessed one, and after env each
    // NAME=value word is skipped, also a quoted one with a blank such as "B=2 3".
    void readsUnquotedAndArgumentExecs_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("program");
        QTest::newRow("bare") << QStringLiteral("/usr/bin/old") << QStringLiteral("/usr/bin/old");
        QTest::newRow("arguments") << QStringLiteral("/usr/bin/old --tray %U") << QStringLiteral("/usr/bin/old");
        QTest::newRow("quoted arguments") << QStringLiteral("\"/my apps/old\" -x") << QStringLiteral("/my apps/old");
        QTest::newRow("unclosed quote") << QStringLiteral("\"/my apps/old") << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("env and variables")
            << QStringLiteral("env A=1 \"B=2 3\" /usr/bin/old -x") << QStringLiteral("/usr/bin/old");
    }

    void readsUnquotedAndArgumentExecs()
    {
        QFETCH(QString, exec);
        // This local hides the file-wide constant of the same name; the comparison below is with
        // the row's value.
        QFETCH(QString, program);
        QCOMPARE(AutoRunEntry::execProgram(exec), program);
    }

    void overwritingKeepsOneEntryWithTheCurrentPath()
    {
        AutoRunEntry old(QStringLiteral("/elsewhere/Tollanix"));
        QVERIFY(old.autoRunSet(true, false));
        AutoRunEntry entry(program);
        QVERIFY(entry.autoRunSet(true, false));
        QCOMPARE(entry.autoRunValueGet(), program);
        // The entry's file name does not depend on the program path, so the second write replaces
        // the first. The count would show an entry left beside it.
        QCOMPARE(QDir(m_config->path() + QStringLiteral("/autostart")).entryList(QDir::Files).size(), 1);
    }

    void disablingDeletesTheEntryOnly()
    {
        writeOldEntry(m_config->path() + QStringLiteral("/autostart"), "/old/app");
        AutoRunEntry entry(program);
        QVERIFY(entry.autoRunSet(true, false));
        // With false the new entry is deleted; the old one put beside it must survive, as the
        // getter shows below.
        QVERIFY(entry.autoRunSet(false, false));
        QVERIFY(!QFile::exists(entry.entryPath()));
        QCOMPARE(entry.oldAutoRunValueGet(), QStringLiteral("/old/app"));
        QVERIFY2(entry.autoRunSet(false, false), "deleting a missing entry is no failure");
    }

    void removeOldDeletesOnlyTheOldEntryAndWritesNothing()
    {
        writeOldEntry(m_config->path() + QStringLiteral("/autostart"), "/old/app");
        AutoRunEntry entry(program);
        // The second argument turns the call into a removal of the old entry: even with true as
        // the first, no new entry is written.
        QVERIFY(entry.autoRunSet(true, true));
        QVERIFY(!QFile::exists(entry.oldEntryPath()));
        QVERIFY(!QFile::exists(entry.entryPath()));
    }

    // A plain file in the folder's place stops any user, while a folder made read-only would not
    // stop root.
    void refusedWriteReportsFailureAndLeavesNoEntry()
    {
        // A file where the folder should be: nothing can be written there.
        QFile blocker(m_config->path() + QStringLiteral("/autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        AutoRunEntry entry(program);
        QVERIFY(!entry.autoRunSet(true, false));
        QCOMPARE(entry.autoRunValueGet(), QString());
    }

    void migrationYesWritesTheNewEntryDeletesTheOldAndLogs()
    {
        // The log line expected below holds an exact time, so the test cannot run on the real
        // clock.
        FakeClock clock;
        ScriptedDialogs boxes;
        boxes.answerYesNo(DialogService::Yes);
        writeOldEntry(m_config->path() + QStringLiteral("/autostart"), "/old/app");
        AutoRunEntry entry(program);
        QStringList logged;
        migrateOldAutoRun(entry, boxes, [&](const QString &line) { logged.append(line); });

        QCOMPARE(boxes.asked.size(), 1);
        QCOMPARE(boxes.asked[0].text, QStringLiteral("发现旧自动启动路径，是否更新为") + program);
        QCOMPARE(boxes.asked[0].title, QStringLiteral("自动启动路径提示"));
        QCOMPARE(entry.autoRunValueGet(), program);
        QVERIFY(!QFile::exists(entry.oldEntryPath()));
        QCOMPARE(logged, QStringList{QStringLiteral("[2026-05-04 08:00:00]自动启动路径已更新")});
    }

    // A No is not remembered anywhere: the old entry itself is what brings the question back, so
    // it has to stay untouched.
    void migrationNoChangesNothingAndAsksAgainNextTime()
    {
        ScriptedDialogs boxes;
        boxes.answerYesNo(DialogService::No);
        writeOldEntry(m_config->path() + QStringLiteral("/autostart"), "/old/app");
        AutoRunEntry entry(program);
        QStringList logged;
        const auto log = [&](const QString &line) { logged.append(line); };
        migrateOldAutoRun(entry, boxes, log);
        QCOMPARE(entry.oldAutoRunValueGet(), QStringLiteral("/old/app"));
        QVERIFY(!QFile::exists(entry.entryPath()));
        QVERIFY(logged.isEmpty());

        // The script held one answer and it is used up; ScriptedDialogs answers this second
        // question No by itself.
        migrateOldAutoRun(entry, boxes, log);
        QCOMPARE(boxes.asked.size(), 2);
    }

    void noOldEntryAsksNothing()
    {
        ScriptedDialogs boxes;
        AutoRunEntry entry(program);
        migrateOldAutoRun(entry, boxes, [](const QString &) {});
        QVERIFY(boxes.asked.isEmpty());
    }

    // The old entry may go only after the new one is written. In the other order a failed write
    // would leave the station with no entry at all, and it would not come back after a restart.
    void failedMigrationKeepsTheOldEntryAndLogsTheFailure()
    {
        ScriptedDialogs boxes;
        boxes.answerYesNo(DialogService::Yes);
        const QString folder = m_config->path() + QStringLiteral("/autostart");
        writeOldEntry(folder, "/old/app");
        // The entry's own name taken by a folder: the write must fail.
        AutoRunEntry entry(program);
        // Makes the folder under the very name of the entry file; the autostart folder around it
        // stays writable, so only the new entry's write is hit.
        QVERIFY(QDir().mkpath(entry.entryPath()));
        QStringList logged;
        migrateOldAutoRun(entry, boxes, [&](const QString &line) { logged.append(line); });
        QCOMPARE(entry.oldAutoRunValueGet(), QStringLiteral("/old/app"));
        QCOMPARE(logged.size(), 1);
        // Only the end is compared: no FakeClock is set here, so the time in front varies.
        QVERIFY(logged[0].endsWith(QStringLiteral("自动启动路径更新失败")));
    }

private:
    // Held by pointer because all tests run on one object of this class while each needs a folder
    // of its own.
    std::unique_ptr<QTemporaryDir> m_config;
};

// No window is opened, the dialogs being scripted, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(AutoRunEntryTest)
#include "autorunentry_test.moc"
