// Needs a real X server: starts its own Xvfb, and skips when there is none.
#include "fakes/testmedia.h"
#include "platform/mpvplayer.h"
#include "platform/videosurface.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xlib.h>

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
} // namespace

class VideoSurfaceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowUnderTheVideoGetsThePointer()
    {
        if (xvfbDisplay.isEmpty())
            QSKIP("Xvfb is not installed");
        QTemporaryDir dir;
        const QString video = dir.filePath(QStringLiteral("grey.y4m"));
        QVERIFY(TestMedia::writeY4m(video, 64, 48, 250));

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
