/*
 * Checks which playlist entries count as playable and how a play time is written as text. Two of
 * the tests are tables: the function ending in _data fills the rows, and Qt Test then runs the
 * function of the same name once for each row. An address is judged by its scheme and a plain path
 * by the file on disk.
 */
#include "platform/mediaplayer.h"
#include "platform/mediaurl.h"

#include <QTemporaryDir>
#include <QTest>

class MediaUrlTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyFilesAndStreamAddressesArePlayable_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("playable");
        // Hosts under .example have no server, so a true answer here must come from the text of
        // the address alone.
        QTest::newRow("mms") << QStringLiteral("mms://radio.example/live") << true;
        QTest::newRow("MMSH upper case") << QStringLiteral("MMSH://radio.example/live") << true;
        QTest::newRow("mmst") << QStringLiteral("mmst://radio.example/live") << true;
        QTest::newRow("http") << QStringLiteral("http://127.0.0.1/a.mp3") << true;
        QTest::newRow("https") << QStringLiteral("https://127.0.0.1/a.mp3") << true;
        QTest::newRow("rtsp") << QStringLiteral("rtsp://127.0.0.1/cam") << true;
        QTest::newRow("rtmp") << QStringLiteral("rtmp://127.0.0.1/live") << true;
        // A known scheme is not enough: something has to follow it.
        QTest::newRow("scheme only") << QStringLiteral("http://") << false;
        QTest::newRow("file scheme") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("lavfi device") << QStringLiteral("av://lavfi:sine") << false;
        QTest::newRow("mpv memory") << QStringLiteral("memory://data") << false;
        QTest::newRow("missing file") << QStringLiteral("/no/such/file.mp3") << false;
        // The path exists, but a folder is no playable file.
        QTest::newRow("folder") << QStringLiteral("/tmp") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void onlyFilesAndStreamAddressesArePlayable()
    {
        QFETCH(QString, entry);
        QFETCH(bool, playable);
        QCOMPARE(isPlayableEntry(entry), playable);
    }

    void existingFileIsPlayable()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("片头 1.mp4"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file stays empty, so the test shows that existence decides and the content is not
        // looked at.
        file.close();
        QVERIFY(isPlayableEntry(path));
    }

    void timeTexts_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << QStringLiteral("00:00");
        QTest::newRow("negative") << -3.0 << QStringLiteral("00:00");
        // Fractions are cut, not rounded: 65.9 is one minute and 5.9 seconds, shown as 01:05.
        QTest::newRow("minute") << 65.9 << QStringLiteral("01:05");
        // From one hour on a third part appears, without a leading zero: 3725 = 1 * 3600 + 2 * 60
        // + 5.
        QTest::newRow("hour") << 3725.0 << QStringLiteral("1:02:05");
    }
    void timeTexts()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(MediaPlayer::timeText(seconds), text);
    }
};

QTEST_GUILESS_MAIN(MediaUrlTest)
#include "mediaurl_test.moc"
