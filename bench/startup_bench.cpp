// Time from the program's start to its console loaded and the tray icon
// added, on an empty program folder each run. Runs the real program
// offscreen and ends it with SIGTERM.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    constexpr int runs = 10;
    std::vector<qint64> times;
    for (int run = 0; run < runs; ++run) {
        // Both folders are made anew in each pass and deleted when it ends, so no run finds
        // settings or files that an earlier run left behind.
        QTemporaryDir home;
        QTemporaryDir config;
        QProcess station;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TOLLANIX_HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TOLLANIX_TEST_HOOKS"), QStringLiteral("1"));
        station.setProcessEnvironment(env);
        QElapsedTimer clock;
        // The clock starts before the process does, so creating the process and loading its
        // libraries count towards the result.
        clock.start();
        station.start(QStringLiteral(TOLLANIX_BINARY), QStringList());
        QByteArray out;
        // Output is gathered in one buffer, so the word is found even when it arrives split over
        // two reads. The loop also ends after 10 seconds or when the process exits.
        while (!out.contains("loaded") && clock.elapsed() < 10000 && station.state() != QProcess::NotRunning) {
            station.waitForReadyRead(20);
            out += station.readAllStandardOutput();
        }
        // Taken before the signal is sent, so the time the program needs to shut down stays out of
        // the figure.
        const qint64 ms = clock.elapsed();
        ::kill(static_cast<pid_t>(station.processId()), SIGTERM);
        station.waitForFinished(5000);
        // The loop has three ways out, so success is judged by the output and not by the time.
        if (!out.contains("loaded")) {
            std::printf("run %d: the console never reported its load\n", run + 1);
            return 1;
        }
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("start to console loaded and tray icon added, empty program folder, %d runs:\n", runs);
    std::printf("  min %lld ms, median %lld ms, max %lld ms (target under 1000 ms)\n",
                static_cast<long long>(times.front()), static_cast<long long>(times[times.size() / 2]),
                static_cast<long long>(times.back()));
    return 0;
}
