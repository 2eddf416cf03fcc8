/*
 * Checks that the GL renderer string decides the video output, the hardware decoding mode and the
 * GL flag together. A table pairs renderer strings with the three expected values, and each row
 * goes through videoOutputFor. The last test runs the probe itself against this very executable
 * and expects an empty string, the same value the table maps to plain x11.
 */
#include "platform/videooutput.h"

#include <QCoreApplication>
#include <QTest>

class VideoOutputTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outputFollowsTheRenderer_data()
    {
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("hwdec");
        QTest::addColumn<bool>("gl");
        const QString x11 = QStringLiteral("x11"), gpu = QStringLiteral("gpu,x11");
        QTest::newRow("no GL") << QString() << x11 << QStringLiteral("no") << false;
        // This string and the amd one below both name LLVM 15.0.6, so a match on LLVM alone would
        // send a hardware driver to plain x11 without decoding.
        QTest::newRow("llvmpipe") << QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)") << x11 << QStringLiteral("no")
                                  << false;
        QTest::newRow("softpipe") << QStringLiteral("softpipe") << x11 << QStringLiteral("no") << false;
        QTest::newRow("classic swrast") << QStringLiteral("Software Rasterizer") << x11 << QStringLiteral("no")
                                        << false;
        QTest::newRow("intel") << QStringLiteral("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << gpu
                               << QStringLiteral("auto-safe") << true;
        QTest::newRow("amd") << QStringLiteral("AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)") << gpu
                             << QStringLiteral("auto-safe") << true;
    }
    void outputFollowsTheRenderer()
    {
        QFETCH(QString, renderer);
        QFETCH(QString, output);
        QFETCH(QString, hwdec);
        QFETCH(bool, gl);
        const VideoOutput chosen = videoOutputFor(renderer);
        QCOMPARE(chosen.output, output);
        QCOMPARE(chosen.hardwareDecoding, hwdec);
        QCOMPARE(chosen.usesGl, gl);
    }

    void probeOfAnotherProgramNamesNoRenderer()
    {
        // This test program does not know the probe's option: what it prints is no renderer.
        QCOMPARE(probeGlRenderer(), QString());
    }
};

// A core application is enough here, so no display is needed.
QTEST_GUILESS_MAIN(VideoOutputTest)
#include "videooutput_test.moc"
