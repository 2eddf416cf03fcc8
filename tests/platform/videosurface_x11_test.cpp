// Needs a real X server: starts its own Xvfb, and skips when there is none.
#include "fakes/testmedia.h"
#include "platform/mpvplayer.h"
#include "platform/videosurface.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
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
    TestConnection() : display(XOpenDisplay(xvfbDisplay.toLatin1().constData())) {}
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

    void videoThatEndedLeavesTheProcessWhole()
    {
        const QString video = greyVideo(10);
        QVERIFY(!video.isEmpty());
        const auto input = standardInput();
        PlayWindow play;
        play.surface->show();
        QVERIFY(QTest::qWaitForWindowExposed(&play.window));
        MpvPlayer player(play.surface->videoWindow(), silentDefaultVideo());
        player.setUrl(video);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Stopped), 10000);
        TestConnection screen;
        QTRY_VERIFY_WITH_TIMEOUT(screen.playerWindows(play.surface->winId()).isEmpty(), 5000);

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
        xvfb.start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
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
