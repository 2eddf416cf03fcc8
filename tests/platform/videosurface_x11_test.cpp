// Needs a real X server: starts its own Xvfb, and skips when there is none.
#include "fakes/testmedia.h"
#include "platform/graphicsdriverhold.h"
#include "platform/mpvplayer.h"
#include "platform/videosurface.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/stat.h>

namespace {
QString xvfbDisplay; // ":n" of the server this test started, empty when none

class MoveCounter : public QObject {
public:
    int moves = 0;
    QPoint last;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove) {
            ++moves;
            last = static_cast<QMouseEvent *>(event)->position().toPoint();
        }
        return false;
    }
};

int childWindowCount(WId window)
{
    Display *display = XOpenDisplay(xvfbDisplay.toLatin1().constData());
    if (!display)
        return -1;
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, static_cast<Window>(window), &root, &parent, &children, &count);
    if (children)
        XFree(children);
    XCloseDisplay(display);
    return static_cast<int>(count);
}

// A connection of the test's own, as another program on the screen has.
class TestConnection {
public:
    TestConnection()
        : display(XOpenDisplay(xvfbDisplay.toLatin1().constData()))
    {
    }
    ~TestConnection() { XCloseDisplay(display); }

    // Windows under top (top included) whose class is mpv's.
    QList<Window> playerWindows(Window top)
    {
        QList<Window> found;
        XClassHint hint = {};
        if (XGetClassHint(display, top, &hint)) {
            if (qstrcmp(hint.res_class, "mpv") == 0)
                found.append(top);
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
        Window root = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, top, &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count; ++i)
                found.append(playerWindows(children[i]));
            if (children)
                XFree(children);
        }
        return found;
    }

    bool viewable(Window window)
    {
        XWindowAttributes attributes = {};
        return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
    }

    QColor screenPixel(int x, int y)
    {
        XImage *image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return QColor();
        const unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return QColor((pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
    }

    Display *display;
};

// The file descriptor 0 refers to: (device, inode), or nothing when closed.
std::pair<dev_t, ino_t> standardInput()
{
    struct stat status = {};
    if (fstat(0, &status) != 0)
        return {};
    return {status.st_dev, status.st_ino};
}

MpvSettings silentDefaultVideo()
{
    MpvSettings settings;
    settings.audioOutput = QStringLiteral("null");
    return settings;
}

// A play window whose surface stays hidden until its video plays, as the
// station's play window does.
struct PlayWindow {
    PlayWindow()
    {
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setGeometry(0, 0, 400, 300);
        surface = new VideoSurface(&window);
        surface->setGeometry(0, 0, 400, 300);
        surface->hide();
        window.show();
    }

    QWidget window;
    VideoSurface *surface;
};
} // namespace

class VideoSurfaceTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // A grey video of so many frames at 25 a second.
    QString greyVideo(int frames)
    {
        const QString path = m_dir.filePath(QStringLiteral("grey%1.y4m").arg(frames));
        return TestMedia::writeY4m(path, 64, 48, frames) ? path : QString();
    }

private Q_SLOTS:
    void init()
    {
        if (xvfbDisplay.isEmpty())
            QSKIP("Xvfb is not installed");
    }

    void windowUnderTheVideoGetsThePointer()
    {
        const QString video = greyVideo(250);
        QVERIFY(!video.isEmpty());

        QWidget window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setMouseTracking(true);
        window.setGeometry(0, 0, 400, 300);
        MoveCounter counter;
        window.installEventFilter(&counter);
        auto *surface = new VideoSurface(&window);
        surface->setGeometry(0, 0, 400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        MpvSettings settings;
        settings.audioOutput = QStringLiteral("null");
        settings.videoOutput = QStringLiteral("x11");
        MpvPlayer player(surface->videoWindow(), settings);
        player.setUrl(video);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Playing), 10000);
        // mpv draws into a window of its own inside the surface.
        QTRY_VERIFY_WITH_TIMEOUT(childWindowCount(surface->winId()) > 0, 5000);

        QCursor::setPos(200, 150);
        QTest::qWait(100);

        counter.moves = 0;
        QCursor::setPos(220, 170);
        QTRY_VERIFY_WITH_TIMEOUT(counter.moves > 0, 3000);
        QCOMPARE(counter.last, QPoint(220, 170));
    }

    void videoShowsInTheSurfaceShownAfterThePlayerMadeItsWindow()
    {
        const QString video = greyVideo(125);
        QVERIFY(!video.isEmpty());
        PlayWindow play;
        QVERIFY(QTest::qWaitForWindowExposed(&play.window));
        MpvPlayer player(0, silentDefaultVideo());
        player.setVideoWindow(play.surface->videoWindow());
        player.setUrl(video);

        // The station shows the surface once the video plays, which may be
        // while the player still sets up the window it draws into.
        TestConnection screen;
        QElapsedTimer waited;
        waited.start();
        while (screen.playerWindows(play.surface->winId()).isEmpty() && waited.elapsed() < 10000)
            QTest::qWait(5);
        play.surface->show();
        const Window drawn = screen.playerWindows(play.surface->winId()).first();
        QTRY_VERIFY_WITH_TIMEOUT(screen.viewable(drawn), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(screen.screenPixel(200, 150).red() > 100, 5000);
        // The player's only window is the one inside the surface.
        QCOMPARE(screen.playerWindows(DefaultRootWindow(screen.display)), QList<Window>{drawn});
    }

    void playerWhoseWindowGoesAwayPlaysTheNextMedium()
    {
        const QString video = greyVideo(250);
        const QString tone = m_dir.filePath(QStringLiteral("tone.wav"));
        QVERIFY(!video.isEmpty());
        QVERIFY(TestMedia::writeWav(tone, 0.5));
        PlayWindow play;
        play.surface->show();
        QVERIFY(QTest::qWaitForWindowExposed(&play.window));
        MpvPlayer player(play.surface->videoWindow(), silentDefaultVideo());
        player.setUrl(video);
        TestConnection screen;
        QTRY_COMPARE_WITH_TIMEOUT(screen.playerWindows(play.surface->winId()).size(), 1, 10000);
        const Window drawn = screen.playerWindows(play.surface->winId()).first();
        QTRY_VERIFY_WITH_TIMEOUT(screen.viewable(drawn), 10000);

        XDestroyWindow(screen.display, drawn);
        XSync(screen.display, False);
        // mpv quits with its window: the video ends as played, and the next
        // medium plays on a new core.
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Stopped), 5000);
        QSignalSpy spy(&player, &MediaPlayer::playStateChanged);
        player.setUrl(tone);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Stopped), 10000);
        QCOMPARE(spy.count(), 3);
        player.setUrl(video);
        QTRY_COMPARE_WITH_TIMEOUT(screen.playerWindows(play.surface->winId()).size(), 1, 10000);
    }

    void videoThatEndedLeavesTheProcessWhole_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("gl");
        // The plain X11 output first: no GL driver is loaded before it.
        QTest::newRow("x11") << QStringLiteral("x11") << false;
        QTest::newRow("gpu") << QStringLiteral("gpu,x11") << true;
    }
    void videoThatEndedLeavesTheProcessWhole()
    {
        QFETCH(QString, output);
        QFETCH(bool, gl);
        const QString video = greyVideo(10);
        QVERIFY(!video.isEmpty());
        const auto input = standardInput();
        PlayWindow play;
        play.surface->show();
        QVERIFY(QTest::qWaitForWindowExposed(&play.window));
        MpvSettings settings = silentDefaultVideo();
        settings.videoOutput = output;
        settings.videoUsesGl = gl;
        MpvPlayer player(play.surface->videoWindow(), settings);
        player.setUrl(video);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Stopped), 10000);
        TestConnection screen;
        QTRY_VERIFY_WITH_TIMEOUT(screen.playerWindows(play.surface->winId()).isEmpty(), 5000);
        // A GL output's driver stays for the next video: unloaded, it would
        // lose what it had allocated each time. The X11 output loads none.
        QCOMPARE(!GraphicsDriverHold::loadedDrivers().empty(), gl);

        // No output was probed that closes descriptor 0 (a DRM device's probe does).
        QVERIFY(input != decltype(input){});
        QCOMPARE(standardInput(), input);
        // mpv asked for Xlib's default handler as its video output closed;
        // that one would end the process here.
        Display *station = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^X11 error ignored: BadWindow")));
        XMapWindow(station, 0x1fffffff);
        XSync(station, False);
    }
};

int main(int argc, char *argv[])
{
    QProcess xvfb;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (!program.isEmpty()) {
        xvfb.start(program,
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (xvfb.waitForStarted(5000) && xvfb.waitForReadyRead(10000)) {
            const QByteArray number = xvfb.readLine().trimmed();
            if (!number.isEmpty())
                xvfbDisplay = QStringLiteral(":") + QString::fromLatin1(number);
        }
    }
    if (xvfbDisplay.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("DISPLAY", xvfbDisplay.toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        VideoSurfaceTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
    return result;
}

#include "videosurface_x11_test.moc"
