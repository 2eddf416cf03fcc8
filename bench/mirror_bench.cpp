// The cost of the preview and full-screen mirrors on a 1080p H.264 video:
// CPU of the process and frames dropped by the main player, for the main
// player alone, with the preview, and with the preview and the full-screen
// mirror; and the full-screen mirror's seeks per minute on that steady video.
// Runs on its own Xvfb with the station's players (no audio output).
// Argument: seconds per phase (30 by default).
#include "fakes/xvfbdisplay.h"
#include "platform/mpvplayer.h"
#include "platform/videosurface.h"
#include "playback/frmfullmv.h"
#include "playback/previewmirror.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {
// The mirrors follow the main player alone: no picture, no caption.
class BenchSources : public MirrorSources {
public:
    BenchSources(const MediaPlayer &main, const QString &item)
        : m_main(main),
          m_item(item)
    {
    }
    const MediaPlayer &mainPlayer() const override { return m_main; }
    QString currentItem() const override { return m_item; }
    bool pictureShown() const override { return false; }
    QPixmap picture() const override { return {}; }
    bool captionOn() const override { return false; }
    QString captionText() const override { return {}; }
    int captionLeft() const override { return 0; }
    std::unique_ptr<MediaPlayer> makePlayer(VideoSurface &surface) const override { return silentPlayer(surface); }

private:
    const MediaPlayer &m_main;
    QString m_item;
};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool makeVideo(const QString &path, int seconds)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("testsrc2=s=1920x1080:r=25:d=%1").arg(seconds), QStringLiteral("-c:v"),
                  QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("veryfast"),
                  QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), path});
    return ffmpeg.waitForFinished(600000) && ffmpeg.exitCode() == 0;
}

struct Phase {
    double cpu;
    qint64 dropped;
};

Phase measure(MpvPlayer &main, int seconds)
{
    const double cpuBefore = cpuSeconds();
    const qint64 droppedBefore = main.droppedFrames();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    return {100 * (cpuSeconds() - cpuBefore) / (wall.nsecsElapsed() / 1e9), main.droppedFrames() - droppedBefore};
}
} // namespace

int main(int argc, char *argv[])
{
    const int phase = argc > 1 ? QByteArray(argv[1]).toInt() : 30;
    XvfbDisplay display(QStringLiteral("1920x1080x24"));
    if (!display.started()) {
        std::fprintf(stderr, "no Xvfb\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("bench-1080p.mp4"));
    // Long enough for the three phases and the starts between them.
    if (!makeVideo(video, 3 * phase + 30)) {
        std::fprintf(stderr, "ffmpeg could not make the video\n");
        return 1;
    }

    MpvSettings silent = mpvSettings();
    silent.audioOutput = QStringLiteral("null");
    QWidget playWindow;
    playWindow.setGeometry(0, 0, 960, 540);
    auto *surface = new VideoSurface(&playWindow);
    surface->setGeometry(playWindow.rect());
    playWindow.show();
    MpvPlayer main(surface->videoWindow(), silent);

    BenchSources sources(main, video);
    QWidget console;
    console.setGeometry(980, 0, 700, 480);
    auto *preview = new PreviewMirror(sources, &console);
    preview->setGeometry(console.rect());
    console.show();

    main.setUrl(video);
    runFor(3000);
    const Phase alone = measure(main, phase);
    preview->SSTab2_Click(1);
    runFor(3000);
    const Phase withPreview = measure(main, phase);
    preview->findChild<QCheckBox *>(QStringLiteral("chkFullMV"))->setChecked(true);
    preview->chkFullMV_MouseUp();
    frmFullMV *mirror = preview->fullMirror();
    // The mirror loads the item and catches up before it is steady.
    runFor(4500);
    const int seeksBefore = mirror ? mirror->seeks() : 0;
    const Phase withBoth = measure(main, phase);
    const int seeks = mirror ? mirror->seeks() - seeksBefore : -1;

    std::printf("1080p H.264, %d s per phase, vo=%s\n", phase, qPrintable(silent.videoOutput));
    std::printf("main player alone:            CPU %6.1f %% of one core, %lld dropped frames\n", alone.cpu,
                static_cast<long long>(alone.dropped));
    std::printf("with the preview:             CPU %6.1f %% of one core, %lld dropped frames\n", withPreview.cpu,
                static_cast<long long>(withPreview.dropped));
    std::printf("with preview and full screen: CPU %6.1f %% of one core, %lld dropped frames\n", withBoth.cpu,
                static_cast<long long>(withBoth.dropped));
    std::printf(
        "full-screen mirror seeks: %d in %d s, %.1f a minute (goal: 0 dropped frames, at most 1 seek a minute)\n",
        seeks, phase, seeks * 60.0 / phase);
    return 0;
}
