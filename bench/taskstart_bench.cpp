// From the second a timed task starts to the main player reporting that it
// plays, on the whole station with real libmpv (no sound device): twenty
// tasks, each started by one tick of the task clock. Prints the median.
#include "platform/clock.h"
#include "platform/mediaplayer.h"
#include "platform/mpvplayer.h"
#include "platform/singleinstance.h"
#include "platform/textcodec.h"
#include "platform/wavfile.h"
#include "playback/playbackstation.h"
#include "station/station.h"
#include "station/stationtasks.h"
#include "tasks/taskclock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Time stands still until main sets it, so a tick lands exactly on a task's start however long the
// playing takes.
class SteppedClock final : public Clock {
public:
    QDateTime now() const override { return when; }
    QDateTime when;
};

// Ten seconds of tone at 8,000 samples a second. A short write counts as failure, so no run uses a
// cut-off file.
bool writeTone(const QString &path)
{
    constexpr int rate = 8000;
    const QByteArray wav = wavFromPcm16(sinePcm16(440.0, 10.0, rate), rate);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}
} // namespace

int main(int argc, char *argv[])
{
    // The variables are set before the application and the station are built, so both find them in
    // place.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TOLLANIX_MPV_AO", "null");
    qputenv("TOLLANIX_MPV_VO", "null");
    QTemporaryDir home;
    qputenv("TOLLANIX_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);

    const QString song = home.filePath(QStringLiteral("bell.wav"));
    if (!writeTone(song))
        return 1;
    constexpr int runs = 20;
    QString list;
    for (int i = 0; i < runs; ++i) {
        // Tasks start 30 seconds apart and last 20: the first from 08:01:00 to 08:01:20, the last
        // from 08:10:30. The loop that sets the clock below uses the same sum and must change with
        // this one.
        const QTime start = QTime(8, 1, 0).addSecs(i * 30);
        list += QStringLiteral("[FileInfo%1]\r\nName=铃%1\r\nTime=%2\r\nDuration=%3\r\nType=80\r\nDevice=每天\r\n"
                               "Recurrence=顺序\r\nRemind=开\r\nIndex=%1\r\n")
                    .arg(i + 1)
                    .arg(start.toString(QStringLiteral("HH:mm:ss")),
                         start.addSecs(20).toString(QStringLiteral("HH:mm:ss")));
        // Each task has its own list file, named after it, but all of them point to the one tone.
        QFile media(home.filePath(QStringLiteral("铃%1.ini").arg(i + 1)));
        if (!media.open(QIODevice::WriteOnly))
            return 1;
        media.write(
            TextCodec::encode(QStringLiteral("[多媒体文件数量]\r\n数量=1\r\n图片总数量=0\r\n[歌曲]\r\n歌曲名称0=") +
                              song + QStringLiteral("\r\n")));
    }
    QFile songs(home.filePath(QStringLiteral("【SONG】.ini")));
    if (!songs.open(QIODevice::WriteOnly))
        return 1;
    songs.write(TextCodec::encode(list));
    // This file object lives until main ends, so it is closed by hand to have its contents on disk
    // before the station is built.
    songs.close();

    SteppedClock clock;
    // One minute before the first task, so none is due while the station is being built.
    clock.when = QDateTime(QDate(2026, 5, 4), QTime(8, 0, 0));
    installClock(&clock);
    SingleInstance instance(home.path());
    if (!instance.claim())
        return 1;
    Station station(instance);
    station.mainForm();
    TaskClock &taskClock = station.tasks().clock();
    MediaPlayer &player = station.playback().player();

    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        clock.when = QDateTime(QDate(2026, 5, 4), QTime(8, 1, 0).addSecs(i * 30));
        QElapsedTimer timer;
        timer.start();
        taskClock.timCheck_Timer();
        // Events are processed between the checks so that the station's and the player's queued
        // work can run. A start that never plays is given up after 3 seconds and enters the
        // results with that time.
        while (player.playState() != MediaPlayer::Playing && timer.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        ms.push_back(timer.nsecsElapsed() / 1e6);
        // The first task, for example, is ticked at 08:01:21, after its end at 08:01:20. If it
        // were still playing at the next start, the wait above would end at once and record almost
        // nothing.
        clock.when = clock.when.addSecs(21); // past its end: the task ends
        taskClock.timCheck_Timer();
    }
    std::sort(ms.begin(), ms.end());
    std::printf(
        "task start second to player playing: median %.1f ms, max %.1f ms over %d starts (target under 150 ms)\n",
        ms[ms.size() / 2], ms.back(), runs);
    // The clock is a local of main, so it is uninstalled before main returns.
    installClock(nullptr);
    return 0;
}
