/*
 * Checks opaqueRegion, which gives the region of an image whose pixels differ from a key colour,
 * on images small enough to read the expected rectangles off the coordinates.
 */
#include "playback/keycolourregion.h"

#include <QTest>

class KeyColourRegionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyExactKeyPixelsAreSeeThrough()
    {
        const QRgb key = qRgb(128, 128, 128);
        QImage image(6, 4, QImage::Format_ARGB32);
        image.fill(key);
        // One step away from the key, in all channels or in one, is already opaque.
        image.setPixel(1, 1, qRgb(129, 129, 129));
        image.setPixel(2, 1, qRgb(128, 128, 127));
        image.setPixel(4, 1, qRgb(255, 255, 255));
        image.setPixel(1, 2, qRgb(129, 129, 129));
        image.setPixel(2, 2, qRgb(0, 0, 0));
        image.setPixel(4, 2, qRgb(255, 0, 0));
        image.setPixel(0, 3, qRgba(128, 128, 128, 10)); // alpha does not matter

        const QRegion region = opaqueRegion(image, key);
        QRegion expected = QRegion(1, 1, 2, 2) + QRegion(4, 1, 1, 2);
        QCOMPARE(region, expected);
        QVERIFY(!region.contains(QPoint(0, 3)));
        // Equal lines share a band.
        QCOMPARE(region.rectCount(), 2);
    }

    void allKeyGivesAnEmptyRegion()
    {
        QImage image(5, 5, QImage::Format_RGB32);
        image.fill(qRgb(128, 128, 128));
        QVERIFY(opaqueRegion(image, qRgb(128, 128, 128)).isEmpty());
        image.fill(qRgb(1, 2, 3));
        QCOMPARE(opaqueRegion(image, qRgb(128, 128, 128)), QRegion(0, 0, 5, 5));
    }
};

QTEST_GUILESS_MAIN(KeyColourRegionTest)
#include "keycolourregion_test.moc"
