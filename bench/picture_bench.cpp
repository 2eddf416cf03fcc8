// From a slide tick to the new picture painted in a 1920 × 1080 play window,
// with 12-megapixel JPEGs, the slides one second apart (the shortest switch
// time is five), and the longest stall of the user-interface thread
// meanwhile (the largest gap between the ticks of a 1 ms timer). The first
// slide has no picture decoded ahead; it is reported on its own.
#include "common/musiclevel.h"
#include "common/songssincespeech.h"
#include "fakes/fakeplaybacklinks.h"
#include "fakes/fakeplayer.h"
#include "playback/frmpic.h"
#include "playback/frmplay.h"
#include "playback/mainvolume.h"
#include "playback/pictureshow.h"
#include "playback/playlistpanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {
// A photo-like 4000 × 3000 picture: gradients with noise, so the JPEG is as
// heavy to decode as a camera's.
bool writePhoto(const QString &path, int seed)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int noise = int(random.bounded(48));
            line[x] = qRgb((x / 16 + noise + seed * 60) & 255, (y / 12 + noise) & 255, ((x + y) / 28 + noise) & 255);
        }
    }
    return image.save(path, "JPEG", 90);
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QStringList pictures;
    for (int i = 0; i < 4; ++i) {
        pictures.append(dir.filePath(QStringLiteral("photo%1.jpg").arg(i)));
        if (!writePhoto(pictures.last(), i)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(pictures.last()));
            return 1;
        }
    }

    FakePlayer player;
    QWidget console;
    FakePlaybackLinks links;
    MusicLevel level;
    PlayListPanel playList(player, links);
    MainVolume volume(player, level, links, &console);
    SongsSinceSpeech songs;
    frmPlay playWindow(player, playList, links, songs);
    playWindow.setGeometry(0, 0, 1920, 1080);
    playWindow.windowSizeTwo();
    playWindow.show();
    PictureShow show(playWindow, playList, volume, level, links);
    frmPic pic(show, playList, {});
    show.setTaskPictures(pictures);
    // The bench ticks the show itself; its own clock stays out of the way.
    show.setPictureSwitchTime(QStringLiteral("60"));
    pic.startTaskShow();
    QLabel *pictureArea = playWindow.findChild<QLabel *>(QStringLiteral("Image1"));

    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] { longestStall = std::max(longestStall, sinceTick.restart()); });

    const int slides = 16;
    QList<double> latencies;
    QEventLoop loop;
    QElapsedTimer latency;
    bool drawn = false;
    QObject::connect(&show, &PictureShow::pictureDrawn, [&](const QString &, bool loaded) {
        if (!loaded)
            std::fprintf(stderr, "a picture failed to load\n");
        pictureArea->repaint(); // on screen: painted
        latencies.append(latency.nsecsElapsed() / 1e6);
        drawn = true;
        loop.quit();
    });
    sinceTick.start();
    watch.start();
    for (int i = 0; i < slides; ++i) {
        drawn = false;
        latency.start();
        show.tmrSwitching_Timer();
        if (!drawn) // a picture decoded ahead is drawn within the tick
            loop.exec();
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    watch.stop();

    const double first = latencies.takeFirst();
    std::sort(latencies.begin(), latencies.end());
    std::printf("picture show, 12-megapixel JPEGs in a 1920x1080 play window, %d slides\n", slides);
    std::printf("tick to picture on screen: median %.1f ms, longest %.1f ms (target < 100 ms)\n",
                latencies.at(latencies.size() / 2), latencies.last());
    std::printf("first slide, nothing decoded ahead: %.1f ms\n", first);
    std::printf("longest stall of the user-interface thread: %lld ms (target < 50 ms)\n",
                static_cast<long long>(longestStall));
    return 0;
}
