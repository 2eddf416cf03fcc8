/*
 * Checks reading and writing of the background music list through the INI file in a temporary
 * program folder. The table-driven test writes raw bytes and compares what load returns, while the
 * save test goes the other way and also compares the stored bytes. load and save take no path, so
 * a TempProgramFolder has to be alive around each call.
 */
#include "fakes/tempprogramfolder.h"
#include "speech/bgmusicpresets.h"

#include <QTest>

class BgMusicPresetsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("three in order")
            << QByteArray("[BGMUSIC]\r\nBGCOUNT=3\r\nBG0=/m/a.mp3\r\nBG1=/m/b.mp3\r\nBG2=/m/c.mp3\r\n")
            << QStringList{"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"};
        QTest::newRow("no count") << QByteArray("[BGMUSIC]\r\nBG0=/m/a.mp3\r\n") << QStringList();
        QTest::newRow("count not a number")
            << QByteArray("[BGMUSIC]\r\nBGCOUNT=x\r\nBG0=/m/a.mp3\r\n") << QStringList();
        // BG1 is absent but BG2 exists, so its place is held by an empty path and /c keeps index
        // 2.
        QTest::newRow("missing key below the highest")
            << QByteArray("[BGMUSIC]\r\nBGCOUNT=3\r\nBG0=/a\r\nBG2=/c\r\n") << QStringList{"/a", "", "/c"};
        QTest::newRow("damaged count cut to the keys")
            << QByteArray("[BGMUSIC]\r\nBGCOUNT=2000000000\r\nBG0=/a\r\n") << QStringList{"/a"};
        // A gap is filled below the highest key found, not above it, so the absent BG1 adds no
        // empty entry.
        QTest::newRow("count 2, only BG0") << QByteArray("[BGMUSIC]\r\nBGCOUNT=2\r\nBG0=/a\r\n") << QStringList{"/a"};
    }
    void loads()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, paths);
        TempProgramFolder folder;
        folder.writeBytes(QStringLiteral("【BGMUSIC】.ini"), file);
        QCOMPARE(BgMusicPresets::load(), paths);
    }

    void savesWholeAndReadsLongPathsBack()
    {
        TempProgramFolder folder;
        const QString longPath = QStringLiteral("/音乐/") + QString(120, QLatin1Char('x')) + QStringLiteral(".mp3");
        QVERIFY(BgMusicPresets::save({QStringLiteral("/m/a.mp3"), longPath}));
        QCOMPARE(BgMusicPresets::load(), (QStringList{"/m/a.mp3", longPath}));
        QVERIFY(folder.readBytes(QStringLiteral("【BGMUSIC】.ini"))
                    .startsWith("[BGMUSIC]\r\nBGCOUNT=2\r\nBG0=/m/a.mp3\r\n"));
        // Saving an empty list must also remove the old BG0 and BG1 lines.
        QVERIFY(BgMusicPresets::save({}));
        QCOMPARE(folder.readBytes(QStringLiteral("【BGMUSIC】.ini")), QByteArray("[BGMUSIC]\r\nBGCOUNT=0\r\n"));
    }
};

QTEST_GUILESS_MAIN(BgMusicPresetsTest)
#include "bgmusicpresets_test.moc"
