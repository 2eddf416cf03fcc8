/*
 * Checks the top left corner centredPlace gives a frame centred over a rectangle and held inside a
 * 1366 by 768 screen.
 */
#include "common/windowplacement.h"

#include <QTest>

class WindowPlacementTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void centresAFrameAndKeepsItInsideTheArea_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("over");
        QTest::addColumn<QPoint>("topLeft");
        const QRect screen(0, 0, 1366, 768);
        // (1366 - 786) / 2 = 290 and (768 - 653) / 2 = 57, the half pixel dropped.
        QTest::newRow("on the screen") << QSize(786, 653) << screen << QPoint(290, 57);
        QTest::newRow("on an owner") << QSize(200, 100) << QRect(100, 100, 400, 300) << QPoint(200, 200);
        // Centring gives left -300 + (400 - 600) / 2 = -400, which is pulled in to 0.
        QTest::newRow("an owner at the left edge") << QSize(600, 300) << QRect(-300, 200, 400, 300) << QPoint(0, 200);
        // Centring gives (1100, 600); the last place that fits is 1366 - 600 = 766 and 768 - 300 =
        // 468.
        QTest::newRow("an owner at the bottom right")
            << QSize(600, 300) << QRect(1200, 600, 400, 300) << QPoint(766, 468);
        // Centring gives (-17, -16). The top left corner stays visible and the excess goes off the
        // right and bottom.
        QTest::newRow("larger than the screen") << QSize(1400, 800) << screen << QPoint(0, 0);
    }

    void centresAFrameAndKeepsItInsideTheArea()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, over);
        QFETCH(QPoint, topLeft);
        QCOMPARE(centredPlace(frame, over, QRect(0, 0, 1366, 768)), topLeft);
    }
};

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "windowplacement_test.moc"
