/*
 * Checks how an AdvertFile goes to and from its ini text, using real files in a temporary program
 * folder. Saving is compared with the full decoded text, loading starts from hand-written text
 * with gaps, leftovers and bad values, and the range check runs over a table of field texts. The
 * last test makes a save fail and looks at what stays at the path.
 */
#include "fakes/tempprogramfolder.h"
#include "platform/textcodec.h"
#include "playback/advertfile.h"

#include <QDir>
#include <QTest>

class AdvertFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savesTheWholeFileInItsKeyOrder()
    {
        TempProgramFolder folder;
        AdvertFile advert;
        advert.pictures = {QStringLiteral("/p/a.jpg"), QStringLiteral("/p/b.jpg")};
        advert.music = {QStringLiteral("/m/song.mp3")};
        advert.pictureOrder = 1;
        advert.musicMode = 2;
        advert.volume = QStringLiteral("70");
        advert.switchTime = QStringLiteral("8");
        const QString path = folder.file(QStringLiteral("【IMAGE】.ini"));
        QVERIFY(advert.save(path));
        // The whole text is compared, so key order and line ends count too. Each list is a count
        // section followed by keys numbered from 0: two pictures give 数量=2, 图片路径0 and 图片路径1.
        QCOMPARE(TextCodec::decode(folder.readBytes(QStringLiteral("【IMAGE】.ini"))),
                 QStringLiteral(
                     "[设置]\r\n个性音量=70\r\n图片播放模式=1\r\n图片切换时间=8\r\n音乐模式=2\r\n播放音乐=1\r\n"
                     "停播日期音乐静音=0\r\n[图片文件数量]\r\n数量=2\r\n[图片]\r\n图片路径0=/p/a.jpg\r\n"
                     "图片路径1=/p/b.jpg\r\n[多媒体文件数量]\r\n多媒体数量=1\r\n[歌曲]\r\n歌曲名称0=/m/song.mp3\r\n"));

        // The second save goes over the first file. Without songs the count is still written, as
        // 0, but the [歌曲] section must go, including the one already on disk.
        advert.music.clear();
        QVERIFY(advert.save(path));
        const QString empty = TextCodec::decode(folder.readBytes(QStringLiteral("【IMAGE】.ini")));
        QVERIFY(empty.endsWith(QStringLiteral("[多媒体文件数量]\r\n多媒体数量=0\r\n")));
        QVERIFY(!empty.contains(QStringLiteral("[歌曲]")));
    }

    void checksTheSwitchTimeBeforeTheVolume_data()
    {
        QTest::addColumn<QString>("switchTime");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<int>("check");
        const int ok = int(AdvertFile::Check::Ok);
        const int badTime = int(AdvertFile::Check::BadSwitchTime);
        const int badVolume = int(AdvertFile::Check::BadVolume);
        // Both ends are accepted: 5 to 60 seconds and volume 0 to 100. The rows just outside are
        // 4, 61 and 101.
        QTest::newRow("lowest ends") << "5"
                                     << "0" << ok;
        QTest::newRow("highest ends") << "60"
                                      << "100" << ok;
        QTest::newRow("61 s") << "61"
                              << "50" << badTime;
        QTest::newRow("4 s") << "4"
                             << "50" << badTime;
        QTest::newRow("empty time") << ""
                                    << "50" << badTime;
        QTest::newRow("both wrong: time first") << "abc"
                                                << "200" << badTime;
        QTest::newRow("volume 101") << "10"
                                    << "101" << badVolume;
        QTest::newRow("empty volume") << "10"
                                      << " " << badVolume;
    }
    void checksTheSwitchTimeBeforeTheVolume()
    {
        QFETCH(QString, switchTime);
        QFETCH(QString, volume);
        QFETCH(int, check);
        QCOMPARE(int(AdvertFile::check(switchTime, volume)), check);
    }

    void loadsWhatIsThereWhole()
    {
        TempProgramFolder folder;
        const QString longPath =
            QStringLiteral("/media/广告/") + QString(120, QLatin1Char('x')) + QStringLiteral(".jpg");
        folder.writeBytes(
            QStringLiteral("【IMAGE】.ini"),
            TextCodec::encode(QStringLiteral("[设置]\r\n个性音量=80abc\r\n图片播放模式=7\r\n音乐模式=0\r\n"
                                             "停播日期音乐静音=1\r\n[图片文件数量]\r\n数量=5\r\n[图片]\r\n"
                                             "图片路径0=%1\r\n图片路径3=/p/d.jpg\r\n[多媒体文件数量]\r\n"
                                             "多媒体数量=1\r\n[歌曲]\r\n歌曲名称0=/m/a.mp3\r\n"
                                             "歌曲名称1=/m/left-over.mp3\r\n")
                                  .arg(longPath)));
        const AdvertFile advert = AdvertFile::load(folder.file(QStringLiteral("【IMAGE】.ini")));
        // 数量=5 covers indexes 0 to 4, of which 0 and 3 have a key. The missing ones leave no blank
        // entries, and the path of 134 characters comes back uncut.
        QCOMPARE(advert.pictures, (QStringList{longPath, QStringLiteral("/p/d.jpg")}));
        // 多媒体数量=1 ends the list after index 0, so 歌曲名称1 is ignored though it is in the file.
        QCOMPARE(advert.music, QStringList{QStringLiteral("/m/a.mp3")});
        // 80abc keeps its leading digits.
        QCOMPARE(advert.volume, QStringLiteral("80"));
        QCOMPARE(advert.switchTime, QStringLiteral("0")); // missing key
        QVERIFY(!advert.pictureOrder);                    // 7 names no option
        QCOMPARE(advert.musicMode, std::optional<int>(0));
        QVERIFY(advert.noDateMute);

        // A missing file loads as empty lists and zeros. Its picture order is 0, while the unknown
        // 7 above gives no value at all, so the two can be told apart.
        const AdvertFile none = AdvertFile::load(folder.file(QStringLiteral("none.ini")));
        QVERIFY(none.pictures.isEmpty() && none.music.isEmpty());
        QCOMPARE(none.pictureOrder, std::optional<int>(0));
        QCOMPARE(none.volume, QStringLiteral("0"));
    }

    void aFailedSaveLeavesTheOldFile()
    {
        TempProgramFolder folder;
        // A directory at the target path makes the save fail whatever rights the user has, which a
        // read-only file would not ensure.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("blocked")));
        AdvertFile advert;
        advert.volume = QStringLiteral("50");
        advert.switchTime = QStringLiteral("5");
        QString error;
        QVERIFY(!advert.save(folder.file(QStringLiteral("blocked")), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(folder.file(QStringLiteral("blocked"))).isDir());
    }
};

QTEST_GUILESS_MAIN(AdvertFileTest)
#include "advertfile_test.moc"
