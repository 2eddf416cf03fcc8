// From PlaySong on a local WAV to play state 3, median over 20 plays; then
// the CPU time of 30 s of audio playback (vo=null, ao=null unless
// $TOLLANIX_MPV_AO names another output).
#include "platform/mpvplayer.h"
#include "playback/playlistlinks.h"
#include "playback/playlistpanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {
// The play list alone, without a console around it.
class QuietLinks : public PlayListLinks {
public:
    // The getters give empty strings and the actions do nothing, so the measured start contains no
    // work of a console, title or task.
    void showPlayListTab() override {}
    QString titleText() const override { return {}; }
    void setTitleText(const QString &) override {}
    void restartIdleWatcher() override {}
    void enterFullScreen() override {}
    QString currentTaskName() const override { return {}; }
    QString timedTaskEnd() const override { return {}; }
    void cancelTimedTaskEnd() override {}
};

// Writes a 44-byte header and then a 440 Hz sine as 16-bit stereo PCM. Returns false if the file
// cannot be opened or is written short.
bool writeWav(const QString &path, double seconds)
{
    const int rate = 44100;
    const quint32 samples = static_cast<quint32>(seconds * rate);
    QByteArray out("RIFF");
    // These helpers fix the byte order to the little-endian one WAV demands, whatever the host
    // uses.
    auto le32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto le16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    // The RIFF size leaves out the first 8 bytes of the file. A sample pair takes 4 bytes, so 31 s
    // are 1,367,100 pairs, 5,468,400 data bytes and a size field of 5,468,436.
    le32(36 + samples * 4);
    out.append("WAVEfmt ");
    // The format chunk: its length of 16 bytes, PCM, two channels, the rate, bytes per second,
    // bytes per sample pair and bits per sample. The last three must agree with the 4 bytes
    // written per pass below.
    le32(16);
    le16(1);
    le16(2);
    le32(rate);
    le32(rate * 4);
    le16(4);
    le16(16);
    out.append("data");
    le32(samples * 4);
    for (quint32 i = 0; i < samples; ++i) {
        // The cast goes through qint16 because converting a negative double straight to an
        // unsigned type is undefined; -8000 becomes 57536, the same bits.
        const auto v =
            static_cast<quint16>(static_cast<qint16>(std::sin(2 * std::numbers::pi * 440.0 * i / rate) * 8000));
        le16(v);
        le16(v);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

// User plus system time of all threads in the process, so the player's own threads count and a
// share above 100 % of one core is possible. Only differences between two calls are used.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Looks at the state first, because a change that has already been signalled would not be
// signalled again and the wait would run into the timeout.
bool waitForState(MediaPlayer &player, int state, int timeoutMs)
{
    if (player.playState() == state)
        return true;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The loop is the context object, so the connection ends with it and the lambda cannot run
    // after its captured locals are gone.
    QObject::connect(&player, &MediaPlayer::playStateChanged, &loop, [&](int s) {
        if (s == state)
            loop.quit();
    });
    timeout.start(timeoutMs);
    loop.exec();
    // Both the timeout and the signal quit the loop, so the state itself decides the result.
    return player.playState() == state;
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("bench.wav"));
    // One second longer than the 30 s measured below, so that the song does not end inside the
    // measurement.
    if (!writeWav(wav, 31)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(wav));
        return 1;
    }
    MpvSettings settings = mpvSettings();
    // An output that is already configured is kept; the video output is replaced in any case.
    if (settings.audioOutput.isEmpty())
        settings.audioOutput = QStringLiteral("null");
    settings.videoOutput = QStringLiteral("null");
    MpvPlayer player(0, settings);
    QuietLinks links;
    PlayListPanel panel(player, links);
    panel.appendEntries({wav});
    panel.findChild<QListWidget *>(QStringLiteral("ListManualPlayFile"))->setCurrentRow(0);

    QList<double> startMs;
    for (int i = 0; i < 20; ++i) {
        // Stopped before the clock starts: a player still in the Playing state would make
        // waitForState() return at once with a time near zero.
        player.stop();
        QElapsedTimer clock;
        clock.start();
        panel.PlaySong();
        if (!waitForState(player, MediaPlayer::Playing, 5000)) {
            std::fprintf(stderr, "play %d never reached state 3\n", i);
            return 1;
        }
        startMs.append(clock.nsecsElapsed() / 1e6);
    }
    std::sort(startMs.begin(), startMs.end());
    // With 20 sorted values the median is the mean of the tenth and eleventh: 12 and 14 ms give
    // 13.
    std::printf("PlaySong to state 3: median %.1f ms, min %.1f ms, max %.1f ms (20 plays, ao=%s)\n",
                (startMs.at(9) + startMs.at(10)) / 2, startMs.first(), startMs.last(),
                qPrintable(settings.audioOutput));

    // Starts the song again from a stop, since the part already played by the last round would be
    // missing from the 30 s.
    player.stop();
    panel.PlaySong();
    waitForState(player, MediaPlayer::Playing, 5000);
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // An event loop rather than a sleep, so that the player's signals and timers are served as in
    // normal use.
    QEventLoop loop;
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = cpuSeconds() - cpuBefore;
    const double seconds = wall.nsecsElapsed() / 1e9;
    std::printf("30 s of audio playback (vo=null): %.2f s CPU over %.1f s, %.1f %% of one core\n", cpu, seconds,
                100 * cpu / seconds);
    return 0;
}
