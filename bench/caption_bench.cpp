// A caption scrolling at JUMP 10 ms and MOVE 2 px across a 1920-pixel
// overlay over a play window under a private Xvfb, shape included: the CPU of this process and
// of the X server as a share of one core over 20 s, and the 50th and 95th
// percentile of the intervals between two steps.
#include "captions/captionrunner.h"
#include "captions/frmmovefont.h"
#include "fakes/fakecaptionconsole.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/xvfbdisplay.h"
#include "platform/videosurface.h"
#include "playback/frmtopmost.h"
#include "station/overlaycaptions.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <X11/Xlib.h>

namespace {
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
// The CPU seconds of another process so far, from /proc.
double cpuSecondsOf(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis; utime and stime
    // are the 12th and 13th of them.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}
// A mapped child window of parent without a background, as a player's
// video output makes.
void playerWindow(WId parent, const QSize &size)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    XSetWindowAttributes attributes = {};
    const Window window = XCreateWindow(x11->display(), static_cast<Window>(parent), 0, 0, unsigned(size.width()),
                                        unsigned(size.height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                                        CWBorderPixel, &attributes);
    XMapWindow(x11->display(), window);
    XFlush(x11->display());
}
} // namespace

int main(int argc, char *argv[])
{
    XvfbDisplay display(QStringLiteral("1920x1080x24"));
    if (!display.started()) {
        std::puts("caption_bench: Xvfb did not start");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TempProgramFolder folder;
    // 字幕任务 ticked ([复选控制] 滚动文字=1, in GB18030) and loop mode.
    folder.writeBytes(QStringLiteral("【CONTROL】.ini"),
                      "[\xb8\xb4\xd1\xa1\xbf\xd8\xd6\xc6]\r\n\xb9\xf6\xb6\xaf\xce\xc4\xd7\xd6=1\r\n"
                      "[ZM_SET]\r\nManner=1\r\nMOVE=2\r\nJUMP=10\r\nY=900\r\n");
    folder.writeBytes(QStringLiteral("【SCROLL】.ini"),
                      "[Scroll1]\r\ncontent=Tollanix caption benchmark: one line of text that scrolls across "
                      "the whole overlay\r\nswicth=on\r\n");

    // The play window the overlay follows, with its video surface and, in
    // it, a window like the one the player's video output draws into (no
    // background of its own: the player redraws what a step uncovers).
    QWidget play(nullptr, Qt::FramelessWindowHint);
    play.setGeometry(0, 0, 1920, 1080);
    VideoSurface video(&play);
    video.setGeometry(play.rect());
    playerWindow(video.videoWindow(), video.size());
    FrmTopMost overlay;
    overlay.followWindow(&play);
    play.show();
    OverlayCaptions captions(overlay);
    FakeCaptionConsole console;
    CaptionRunner runner(captions, console);
    frmMoveFont window(runner, captions, console);
    window.Form_Load();
    overlay.setClockVisible(true);

    QList<qint64> intervals;
    QElapsedTimer sinceStep;
    QObject::connect(runner.findChild<QTimer *>(QStringLiteral("tmrScroll")), &QTimer::timeout, [&] {
        if (sinceStep.isValid())
            intervals.append(sinceStep.nsecsElapsed() / 1000);
        sinceStep.restart();
    });
    // The clock changes its text every second, as the housekeeping tick does.
    QTimer clock;
    int seconds = 0;
    QObject::connect(&clock, &QTimer::timeout, [&] {
        overlay.setClockText(QStringLiteral("12:00:%1").arg(++seconds % 60, 2, 10, QLatin1Char('0')));
    });
    clock.start(1000);

    // A second to settle, then 20 s measured.
    QTimer::singleShot(1000, [&] {
        intervals.clear();
        const double cpuStart = cpuSeconds();
        const double serverStart = cpuSecondsOf(display.pid());
        QElapsedTimer wall;
        wall.start();
        QTimer::singleShot(20000, [&, cpuStart, serverStart, wall] {
            const double cpu = cpuSeconds() - cpuStart;
            const double server = cpuSecondsOf(display.pid()) - serverStart;
            const double span = wall.elapsed() / 1000.0;
            std::sort(intervals.begin(), intervals.end());
            const auto percentile = [&](double p) {
                return intervals.isEmpty() ? 0.0 : intervals[qsizetype(p * double(intervals.size() - 1))] / 1000.0;
            };
            std::printf(
                "caption_bench: %lld steps, CPU %.1f %% of one core (X server %.1f %%), step interval p50 %.1f ms, "
                "p95 %.1f ms (JUMP 10 ms, MOVE 2 px, 1920 px overlay)\n",
                static_cast<long long>(intervals.size()), 100.0 * cpu / span, 100.0 * server / span, percentile(0.5),
                percentile(0.95));
            app.quit();
        });
    });
    return app.exec();
}
