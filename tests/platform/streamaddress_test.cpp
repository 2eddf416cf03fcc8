/*
 * Checks two functions that classify a play item by its text: isStreamAddress tells network
 * streams from paths and other schemes, isAudioItem tells audio from video. QtTest fills the rows
 * from the _data slot before it runs the slot of the same name once per row, so a new case needs
 * just a new row.
 */
#include "platform/streamaddress.h"

#include <QTest>

class StreamAddressTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recognisesStreamAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stream");
        QTest::newRow("mms") << QStringLiteral("mms://radio.example/live") << true;
        // The leading blank and the capitals must both be ignored.
        QTest::newRow("blank then MMS") << QStringLiteral(" MMS://radio.example/live") << true;
        QTest::newRow("mmsh") << QStringLiteral("mmsh://radio.example/live") << true;
        QTest::newRow("mmst") << QStringLiteral("mmst://radio.example/live") << true;
        QTest::newRow("http") << QStringLiteral("http://radio.example/a.mp3") << true;
        QTest::newRow("https") << QStringLiteral("HTTPS://radio.example/a.mp3") << true;
        QTest::newRow("rtsp") << QStringLiteral("rtsp://cam.example/1") << true;
        QTest::newRow("rtmp") << QStringLiteral("rtmp://tv.example/app") << true;
        QTest::newRow("file scheme") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://x/y") << false;
        QTest::newRow("local path") << QStringLiteral("/music/a.mp3") << false;
        // Begins with the letters of a stream scheme but has no "://", so comparing the first
        // three letters would not be enough.
        QTest::newRow("file named like mms") << QStringLiteral("mmsong.mp3") << false;
        QTest::newRow("scheme only") << QStringLiteral("http://") << false;
        QTest::newRow("no slashes") << QStringLiteral("mms:radio") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void recognisesStreamAddresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, stream);
        QCOMPARE(isStreamAddress(text), stream);
    }

    void tellsAudioFromVideo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("audio");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("mms stream") << QStringLiteral("MMS://radio.example/live") << true;
        QTest::newRow("mp3 upper") << QStringLiteral("/m/A.MP3") << true;
        // The extension is both the row's name and the end of the path, so a failure names the
        // extension that broke.
        for (const char *ext : {".mid", ".wav", ".wma", ".flac", ".ape", ".cue"})
            QTest::newRow(ext) << QStringLiteral("/m/a") + QLatin1StringView(ext) << true;
        QTest::newRow("mp4") << QStringLiteral("/m/a.mp4") << false;
        // ".midi" begins with ".mid", which is audio above; the extension has to match whole.
        QTest::newRow("midi is video") << QStringLiteral("/m/a.midi") << false;
        // A stream too, yet video, while the mms one above is audio.
        QTest::newRow("http stream") << QStringLiteral("http://tv.example/live") << false;
    }
    void tellsAudioFromVideo()
    {
        QFETCH(QString, text);
        QFETCH(bool, audio);
        QCOMPARE(isAudioItem(text), audio);
    }
};

QTEST_GUILESS_MAIN(StreamAddressTest)
#include "streamaddress_test.moc"
