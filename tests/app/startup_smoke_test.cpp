/*
 * Runs the built program as a child process on temporary folders and judges it from outside: by
 * its output, its exit and the files it leaves. A test starts one or more stations, waits until
 * the one that stays has reported "loaded", and ends it with SIGTERM. Stations given the same home
 * folder are rivals, and the lock file of the running one lies there.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {
// Starts the real program on a fresh program folder, unattended: boxes go to
// standard error and the load reports "loaded" on standard output.
std::unique_ptr<QProcess> startStation(const QString &home, const QString &config)
{
    auto process = std::make_unique<QProcess>();
    // The child inherits the test's environment and gets its own home and configuration folder on
    // top, so what it writes there can be looked up afterwards.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOLLANIX_HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TOLLANIX_TEST_HOOKS"), QStringLiteral("1"));
    env.insert(QStringLiteral("TOLLANIX_MPV_AO"), QStringLiteral("null")); // no sound device in tests
    process->setProcessEnvironment(env);
    process->start(QStringLiteral(TOLLANIX_BINARY), QStringList());
    return process;
}

bool waitForLoaded(QProcess &process)
{
    QByteArray out;
    // At most 100 waits of 100 ms, about ten seconds. Output is collected across reads because
    // "loaded" may arrive in pieces; a program that has ended stops the wait, after its last
    // output was taken.
    for (int i = 0; i < 100 && !out.contains("loaded"); ++i) {
        process.waitForReadyRead(100);
        out += process.readAllStandardOutput();
        if (process.state() == QProcess::NotRunning)
            break;
    }
    return out.contains("loaded");
}

bool endBySigterm(QProcess &process)
{
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    // A process killed by the signal itself would report CrashExit, so NormalExit with code 0
    // shows that the program handled SIGTERM.
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
} // namespace

class StartupSmokeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void freshFolderGetsTheToneAndTheStationEndsOnSigterm()
    {
        // Declared before the process: locals are destroyed in reverse order, so the process is
        // gone before its folders are removed.
        QTemporaryDir home;
        QTemporaryDir config;
        auto station = startStation(home.path(), config.path());
        QVERIFY(station->waitForStarted());
        QVERIFY(waitForLoaded(*station));

        QFile tone(home.filePath(QStringLiteral("TONE.wav")));
        QCOMPARE(tone.size(), 96044);
        QVERIFY(!QFile::exists(home.filePath(QStringLiteral("Mswinsck.ocx"))));
        QVERIFY(QFile::exists(home.filePath(QStringLiteral("Tollanix.lock"))));

        QVERIFY(endBySigterm(*station));
        QVERIFY2(!QFile::exists(home.filePath(QStringLiteral("Tollanix.lock"))), "the lock goes with the station");
        QVERIFY2(!station->readAllStandardError().contains("box:"), "an ordinary start asks nothing");
        QVERIFY(!QFile::exists(config.filePath(QStringLiteral("autostart"))));
    }

    void existingToneIsLeftAlone()
    {
        QTemporaryDir home;
        QTemporaryDir config;
        // Written and closed before the start, so the program finds these four bytes on disk; a
        // tone written over them would show in the last comparison.
        QFile mine(home.filePath(QStringLiteral("TONE.wav")));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
        mine.close();
        auto station = startStation(home.path(), config.path());
        QVERIFY(waitForLoaded(*station));
        QVERIFY(endBySigterm(*station));
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("mine"));
    }

    void twoStartsAtOnceLeaveExactlyOneRunning()
    {
        QTemporaryDir home;
        QTemporaryDir config;
        auto first = startStation(home.path(), config.path());
        auto second = startStation(home.path(), config.path());
        QVERIFY(first->waitForStarted() && second->waitForStarted());

        // The loser ends by itself, after saying so; the winner loads.
        QProcess *winner = nullptr;
        QProcess *loser = nullptr;
        // Up to 100 rounds of two 50 ms waits. Whichever process ends by itself is the loser; the
        // order of starting does not decide it.
        for (int i = 0; i < 100 && !loser; ++i) {
            if (first->waitForFinished(50))
                loser = first.get(), winner = second.get();
            else if (second->waitForFinished(50))
                loser = second.get(), winner = first.get();
        }
        QVERIFY2(loser, "one of the two must end by itself");
        // Being refused counts as an orderly end with code 0, so only the message on standard
        // error tells it from an ordinary one.
        QCOMPARE(loser->exitCode(), 0);
        QVERIFY(QString::fromUtf8(loser->readAllStandardError()).contains(QStringLiteral("程序已经运行！")));
        QVERIFY(waitForLoaded(*winner));
        QCOMPARE(winner->state(), QProcess::Running);

        // A later start is refused too and leaves the running one untouched.
        auto third = startStation(home.path(), config.path());
        QVERIFY(third->waitForFinished(10000));
        QVERIFY(QString::fromUtf8(third->readAllStandardError()).contains(QStringLiteral("程序已经运行！")));
        QCOMPARE(winner->state(), QProcess::Running);
        QVERIFY(endBySigterm(*winner));
    }
};

QTEST_GUILESS_MAIN(StartupSmokeTest)
#include "startup_smoke_test.moc"
