/*
 * Runs the overlay against a real X server, Xvfb, and checks it from two sides: the pixels in a
 * screenshot and the shapes the X server keeps for its windows. A green window stands beneath, so
 * green in a shot means the overlay let it through. The tests first make the overlay follow that
 * window, then change logo, clock or caption, and wait with QTRY checks where the server catches
 * up later. Screenshots use screen coordinates while shapes use those of their own window, so
 * expected values differ by the window's position.
 */
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "fakes/xvfbdisplay.h"
#include "platform/dialogservice.h"
#include "playback/captionwindow.h"
#include "playback/frmtopmost.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace {
// A colour that neither the logo, the caption nor the band uses, so a pixel of it can come from
// the lower window alone.
const QColor below(0, 200, 0);

// A plain window standing in for the play window: all green.
std::unique_ptr<QWidget> playWindowAt(const QRect &rect)
{
    // Without a frame the geometry is exactly the area covered on the screen, which the pixel
    // positions in the tests rely on.
    auto window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, below);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setGeometry(rect);
    return window;
}

// LOGO.bmp: left half the key colour, right half one step off it.
void writeLogo(const TempProgramFolder &folder)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(qRgb(128, 128, 128));
    // Columns 20 to 39 get 129 instead of 128 in every channel: the smallest step, so a match with
    // any tolerance would wrongly make them see-through.
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            logo.setPixel(x, y, qRgb(129, 129, 129));
    QVERIFY(logo.save(folder.file(QStringLiteral("LOGO.bmp")), "BMP"));
}

QColor screenPixel(const QPoint &at)
{
    // Window 0 stands for the whole screen, so the shot holds what the windows look like on top of
    // each other, not one window's own drawing.
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    return shot.pixelColor(at);
}

// The screen's columns left to right in rect that hold a pixel of colour.
QList<int> columnsOf(const QColor &colour, const QRect &rect)
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QList<int> columns;
    for (int x = rect.left(); x <= rect.right(); ++x)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            if (shot.pixelColor(x, y) == colour) {
                columns.append(x);
                // One matching pixel is enough, so a column is listed once. The list therefore
                // rises, and its first and last entries are the leftmost and rightmost columns; it
                // is empty if the colour is absent.
                break;
            }
    return columns;
}

// A shape X keeps for the window: ShapeInput where its clicks stop,
// ShapeBounding where it is drawn.
QRegion xShape(const QWidget *window, int kind)
{
    // This interface exists on the xcb platform alone and is null on others.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    int count = 0;
    int ordering = 0;
    // The rectangles are relative to the window's own corner. Xlib allocates the array and the
    // caller has to release it with XFree.
    XRectangle *rects =
        XShapeGetRectangles(x11->display(), static_cast<Window>(window->winId()), kind, &count, &ordering);
    QRegion region;
    for (int i = 0; i < count; ++i)
        region += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    if (rects)
        XFree(rects);
    return region;
}

QRegion inputShape(const QWidget *window)
{
    return xShape(window, ShapeInput);
}

// The overlay's caption window: a window of its own, without a parent.
const CaptionWindow *captionWindow()
{
    // Returns the first one found, so a test must keep just one overlay alive at a time.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *caption = qobject_cast<CaptionWindow *>(window))
            return caption;
    // qFatal ends the process, which is why no return value follows.
    qFatal("no caption window");
}

// Shows the overlay's caption, a line of wide letters, at place.
const QLabel *showCaption(FrmTopMost &overlay, const QPoint &place)
{
    // The label takes its width from this text, and the callers use that width to work out
    // positions.
    overlay.setCaptionText(QStringLiteral("WWWWWWWWWWWW"));
    overlay.moveCaption(place);
    overlay.setCaptionVisible(true);
    return widgetNamed<QLabel>(overlay, "lblScrollText");
}
} // namespace

class FrmTopMostX11Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keyColourPixelsShowAndPassWhatIsBeneath()
    {
        TempProgramFolder folder;
        writeLogo(folder);
        auto play = playWindowAt(QRect(100, 100, 400, 300));
        play->show();
        QVERIFY(QTest::qWaitForWindowExposed(play.get()));

        FrmTopMost overlay;
        overlay.Form_Load();
        overlay.placeLogo(QPoint(10, 10));
        overlay.setLogoVisible(true);
        overlay.followWindow(play.get());
        QVERIFY(overlay.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));

        // Window at 100, logo at 10 inside it, 5 into the logo: 115 lies in the left, key-coloured
        // half. With 30 instead of 5 the column is 140, in the right half.
        const QPoint keyPixel(100 + 10 + 5, 100 + 10 + 5);
        const QPoint offKeyPixel(100 + 10 + 30, 100 + 10 + 5);
        // Waits for the logo to be painted; once it is, the green pixels below prove transparency
        // and not a late drawing.
        QTRY_COMPARE(screenPixel(offKeyPixel), QColor(129, 129, 129));
        QCOMPARE(screenPixel(keyPixel), below);
        QCOMPARE(screenPixel(QPoint(100 + 200, 100 + 200)), below);

        // The same points without the window's 100, as the shape counts from the overlay's corner.
        // Clicks stop on the right half of the logo and pass through the left half and the empty
        // area.
        const QRegion input = inputShape(&overlay);
        QVERIFY(input.contains(QPoint(10 + 30, 10 + 5)));
        QVERIFY(!input.contains(QPoint(10 + 5, 10 + 5)));
        QVERIFY(!input.contains(QPoint(200, 200)));
    }

    void clockDigitsAreOpaqueAndFollowTheirText()
    {
        TempProgramFolder folder;
        auto play = playWindowAt(QRect(50, 50, 800, 200));
        play->show();
        FrmTopMost overlay;
        overlay.Form_Load();
        overlay.followWindow(play.get());
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        // With no control shown the shape is empty, so every click goes to the window beneath.
        // This also gives the next check a known start.
        QTRY_VERIFY(inputShape(&overlay).isEmpty());

        overlay.setClockText(QStringLiteral("12:34:56"));
        overlay.setClockVisible(true);
        QTRY_VERIFY(!inputShape(&overlay).isEmpty());
        const QRegion shape = inputShape(&overlay);
        // The digits may not take clicks outside their label.
        QVERIFY(widgetNamed<QLabel>(overlay, "lblTime")->geometry().contains(shape.boundingRect()));
        QCOMPARE(shape, overlay.opaqueShape());
    }

    void captionStepsMoveItsOwnWindowInsideTheOverlay()
    {
        TempProgramFolder folder;
        auto play = playWindowAt(QRect(100, 100, 400, 300));
        play->show();
        FrmTopMost overlay;
        overlay.Form_Load();
        overlay.followWindow(play.get());
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        const QLabel *caption = showCaption(overlay, QPoint(20, 100));
        // The steps below put half the caption beyond an edge, so it must be wide enough for each
        // half to hold clear glyph columns.
        QVERIFY(caption->width() > 200);

        const QColor red(255, 0, 0);
        // The caption is at 100 in a window at 100, so its rows start at 200. The band runs from
        // column 0 to 639, beyond both sides of the play window at 100 to 499, to catch any
        // overhang.
        const QRect screenBand(0, 200, 640, caption->height());
        QTRY_VERIFY(!columnsOf(red, screenBand).isEmpty());
        // Window at 100 plus caption at 20: no glyph may start before column 120.
        QVERIFY(columnsOf(red, screenBand).first() >= 120);
        // The overlay's own shape holds no caption: a step never re-shapes it.
        QVERIFY(overlay.opaqueShape().isEmpty());
        const CaptionWindow *window = captionWindow();
        // Kept as the uncut shape, to compare with after the caption has been across an edge and
        // back.
        const QRegion glyphs = window->drawnShape();
        QVERIFY(!glyphs.isEmpty());
        QCOMPARE(xShape(window, ShapeBounding), glyphs);
        // Clicks on the caption go through to what lies beneath, although its glyphs are drawn.
        QVERIFY(inputShape(window).isEmpty());

        // Half past the left edge, then half past the right edge: nothing of
        // it shows beyond the play window.
        overlay.moveCaption(QPoint(-caption->width() / 2, 100));
        QTRY_VERIFY(!columnsOf(red, screenBand).isEmpty() && columnsOf(red, screenBand).first() >= 100 &&
                    columnsOf(red, screenBand).last() < 100 + caption->width() / 2 + 1);
        // The caption now starts at screen column 500 minus half its width, and its second half
        // would lie past column 499, the window's last.
        overlay.moveCaption(QPoint(400 - caption->width() / 2, 100));
        QTRY_VERIFY(!columnsOf(red, screenBand).isEmpty() && columnsOf(red, screenBand).last() < 500 &&
                    columnsOf(red, screenBand).first() >= 500 - caption->width() / 2);
        // Step by step across the right edge and back: the shape X keeps
        // follows the strips it was sent.
        for (int x = caption->x(); x > 300 - caption->width(); x -= 7)
            overlay.moveCaption(QPoint(x, 100));
        QTRY_COMPARE(xShape(window, ShapeBounding), window->drawnShape());
        // Fully inside again, the caption must regain its whole shape: what was cut at the edge
        // may not stay lost.
        overlay.moveCaption(QPoint(20, 100));
        QTRY_COMPARE(xShape(window, ShapeBounding), glyphs);

        overlay.setCaptionVisible(false);
        QTRY_VERIFY(columnsOf(red, screenBand).isEmpty());
        QVERIFY(!captionWindow()->isVisible());
    }

    void aLongCaptionLiesOnItsBandAcrossTheWholeOverlay()
    {
        TempProgramFolder folder;
        auto play = playWindowAt(QRect(100, 100, 640, 360));
        play->show();
        FrmTopMost overlay;
        overlay.Form_Load();
        overlay.followWindow(play.get());
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        const QColor yellow(255, 255, 0), red(255, 0, 0);
        overlay.setCaptionBand(true, yellow);
        const QLabel *caption = showCaption(overlay, QPoint(640, 150));
        // Replaces the short text set by showCaption; the caption keeps its place at the right
        // edge.
        overlay.setCaptionText(QString(40, QLatin1Char('W')));
        // Wider than 1280, so that at the end of the loop, about half its width to the left, the
        // caption still spans all 640 columns of the overlay.
        QVERIFY(caption->width() > 2 * 640);
        overlay.placeCaptionBand(QRect(0, 150, 640, caption->height()), true);
        // Steps across the overlay, as the caption engine moves it.
        for (int x = 640; x > -caption->width() / 2; x -= 40) {
            overlay.moveCaption(QPoint(x, 150));
            // Lets pending events run between the steps, so that painting and shape changes mix
            // with the moves.
            QTest::qWait(5);
        }
        // True if the columns hold band and glyphs and nothing else. A green pixel would be a hole
        // in the band, and a blended one would show smoothed glyph edges; both count as others.
        // The rows start at 250, window 100 plus band 150, and leave out 2 at the top and bottom.
        const auto textOnItsBand = [&](int from, int to) {
            const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            int yellowPixels = 0, redPixels = 0, others = 0;
            for (int x = 100 + from; x < 100 + to; ++x)
                for (int y = 250 + 2; y < 250 + caption->height() - 2; ++y) {
                    const QColor pixel = shot.pixelColor(x, y);
                    (pixel == yellow ? yellowPixels : pixel == red ? redPixels : others) += 1;
                }
            return yellowPixels > redPixels && redPixels > 0 && others == 0;
        };
        // Each half is checked by itself, so that one half left undrawn cannot be made up for by
        // the other.
        QTRY_VERIFY2(textOnItsBand(0, 320), "the left half of the band");
        QTRY_VERIFY2(textOnItsBand(320, 640), "the right half of the band");
        // The labels are drawn into the overlay, none in a window of its own.
        for (const QLabel *label : overlay.findChildren<QLabel *>())
            QCOMPARE(label->internalWinId(), WId(0));
    }

    void captionOverAFullScreenPlayWindowIsNeverCut()
    {
        TempProgramFolder folder;
        // Covers the whole desktop, so the play window's edges are also the screen's edges.
        auto play = playWindowAt(QGuiApplication::primaryScreen()->virtualGeometry());
        play->show();
        FrmTopMost overlay;
        overlay.Form_Load();
        overlay.followWindow(play.get());
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        const QLabel *caption = showCaption(overlay, QPoint(100, 100));
        const CaptionWindow *window = captionWindow();
        QTRY_VERIFY(window->isVisible());
        const QRegion glyphs = window->drawnShape();
        // Past the screen's edges nothing shows anyway: the shape stays whole.
        for (const int x : {-caption->width() / 2, play->width() - caption->width() / 2}) {
            // Unlike over a smaller window, where the part outside is cut away, a step here just
            // moves the window and leaves its shape as it was.
            overlay.moveCaption(QPoint(x, 100));
            QCOMPARE(window->drawnShape(), glyphs);
            QCOMPARE(window->pos(), overlay.mapToGlobal(caption->pos()));
        }
        QTRY_COMPARE(xShape(window, ShapeBounding), glyphs);
    }

    void followsThePlayWindowsRectangleAndVisibility()
    {
        TempProgramFolder folder;
        auto play = playWindowAt(QRect(100, 100, 400, 300));
        FrmTopMost overlay;
        overlay.Form_Load();
        overlay.followWindow(play.get());
        overlay.show();
        QVERIFY(!overlay.isVisible()); // never alone

        // Showing the play window is enough: the overlay appears with it, without another call to
        // show().
        play->show();
        QVERIFY(overlay.isVisible());
        QCOMPARE(overlay.geometry(), play->geometry());
        const QLabel *clock = widgetNamed<QLabel>(overlay, "lblTime");
        // right() is the last column inside the rectangle, so a clock flush with the edge of a 400
        // wide window ends at 399.
        QCOMPARE(clock->geometry().right(), 400 - 1);

        play->setGeometry(300, 200, 640, 360);
        // The move reaches the overlay through window events, hence the wait.
        QTRY_COMPARE(overlay.geometry(), QRect(300, 200, 640, 360));
        QCOMPARE(clock->geometry().right(), 640 - 1);
        QCOMPARE(clock->y(), 8);
        // A larger clock font keeps the clock inside the window.
        FontChoice larger = overlay.clockFont();
        larger.pointSize = 60;
        overlay.setClockFont(larger);
        overlay.setClockVisible(true);
        // The wider label has to grow to the left: its right edge stays at column 639.
        QTRY_COMPARE(clock->geometry().right(), 640 - 1);
        QVERIFY(clock->width() > 200);

        play->hide();
        QVERIFY(!overlay.isVisible());
    }
};

// Under LeakSanitizer: the X11 platform's session bus connection (libdbus)
// keeps one buffer until the process ends.
extern "C" const char *__lsan_default_suppressions()
{
    // LeakSanitizer finds this function by its C name. The pattern covers leaks that pass through
    // libdbus; others are still reported.
    return "leak:libdbus-1.so";
}

// Written out instead of QTEST_MAIN because the X server must be running before QApplication is
// built, which connects to the display in its constructor. Being declared first, the server also
// outlives the application.
int main(int argc, char **argv)
{
    XvfbDisplay xvfb;
    if (!xvfb.started()) {
        qInfo("Xvfb is not available: skipped");
        // A code of its own, so that the test runner can tell a skipped run from a passed or
        // failed one.
        return XvfbDisplay::SkipCode;
    }
    QApplication app(argc, argv);
    FrmTopMostX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "frmtopmost_x11_test.moc"
