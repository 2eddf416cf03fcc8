/*
 * Checks FrmTopMost on a platform that cannot give a window a shape: show() is refused with one
 * log entry, and Form_Load leaves the controls hidden at their starting values. Form_Load has to
 * run before these checks, as the constructor alone is not relied on.
 */
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "playback/frmtopmost.h"
#include "store/messagelog.h"

#include <QLabel>
#include <QTest>

// Without X11 the overlay has no see-through shape: it must not cover the
// video with a grey window.
class FrmTopMostOffscreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refusesToShowWithoutAShapeAndLogsIt()
    {
        TempProgramFolder folder;
        MessageLog log;
        // Installed before the overlay exists, so that its message lands in this log.
        installMessageLog(&log);
        log.load();
        FrmTopMost overlay;
        overlay.Form_Load();
        overlay.show();
        QVERIFY(!overlay.isVisible());
        QCOMPARE(log.lines().filter(QStringLiteral("叠加窗口无法设置透明区域")).size(), 1);
        // The log is a local object, so the global pointer must be cleared before it goes out of
        // scope.
        installMessageLog(nullptr);
    }

    void startsWithItsControlsHidden()
    {
        TempProgramFolder folder;
        FrmTopMost overlay;
        overlay.Form_Load();
        QCOMPARE(overlay.windowTitle(), QStringLiteral("播放窗口"));
        const QLabel *clock = widgetNamed<QLabel>(overlay, "lblTime");
        const QLabel *logo = widgetNamed<QLabel>(overlay, "imgLogo");
        QCOMPARE(clock->text(), QStringLiteral("00:00:00"));
        QVERIFY(clock->isHidden());
        QVERIFY(logo->isHidden());
        QVERIFY(!overlay.captionShown());
        QVERIFY(logo->pixmap().isNull());
        QVERIFY(overlay.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(overlay.windowFlags().testFlag(Qt::Tool));
        // styleStrategy is a set of flags, so the one bit is masked out before comparing.
        QCOMPARE(clock->font().styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
    }
};

QTEST_MAIN(FrmTopMostOffscreenTest)
#include "frmtopmost_offscreen_test.moc"
