/*
 * Drives a frmPlay window and its play list panel through reported play states and through the
 * failure timer's handler, then compares widgets, list entries, log lines and player calls with
 * what is expected. The tests that need no real media report states by hand through FakePlayer,
 * while the failure test lets an MpvPlayer open generated files. Player and links are built first,
 * then the panel, the song counter and the window, because the later ones take the earlier ones by
 * reference and must be destroyed before them. Inner widgets are looked up by object name, so the
 * names are part of what these tests depend on.
 */
#include "common/songssincespeech.h"
#include "fakes/capturedlog.h"
#include "fakes/fakeplaybacklinks.h"
#include "fakes/fakeplayer.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/testmedia.h"
#include "fakes/widgetlookup.h"
#include "platform/mpvplayer.h"
#include "platform/videosurface.h"
#include "playback/frmplay.h"
#include "playback/playlistpanel.h"
#include "store/class1.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
// Reads the texts from row 0 upwards, so a comparison with the result checks the order and any
// duplicates as well as the contents.
QStringList entries(const PlayListPanel &panel)
{
    QStringList list;
    for (int i = 0; i < widgetNamed<QListWidget>(panel, "ListManualPlayFile")->count(); ++i)
        list.append(widgetNamed<QListWidget>(panel, "ListManualPlayFile")->item(i)->text());
    return list;
}
} // namespace

class FrmPlayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this slot before the one of the same name without _data, which it then calls
    // once for each row added here.
    void rectangleComesFromTheSettingsFile_data()
    {
        QTest::addColumn<QStringList>("stored"); // height, width, top, left; empty: no section
        QTest::addColumn<QRect>("rect");
        // The stored order is height, width, top, left, while QRect takes left, top, width,
        // height: 600, 800, 20, 1920 becomes QRect(1920, 20, 800, 600).
        QTest::newRow("stored") << QStringList{QStringLiteral("600"), QStringLiteral("800"), QStringLiteral("20"),
                                               QStringLiteral("1920")}
                                << QRect(1920, 20, 800, 600);
        // A value counts as far as its leading digits go: "600px" gives 600, and "x" has none and
        // gives a top of 0.
        QTest::newRow("leading numbers") << QStringList{QStringLiteral("600px"), QStringLiteral("800"),
                                                        QStringLiteral("x"), QStringLiteral("5")}
                                         << QRect(5, 0, 800, 600);
        // With nothing written the rectangle falls back to 1024 by 768 at the origin.
        QTest::newRow("no section") << QStringList() << QRect(0, 0, 1024, 768);
        // A zero width discards the whole stored rectangle: the usable top of 20 and left of 30
        // are dropped too, not just the width.
        QTest::newRow("zero width") << QStringList{QStringLiteral("600"), QStringLiteral("0"), QStringLiteral("20"),
                                                   QStringLiteral("30")}
                                    << QRect(0, 0, 1024, 768);
    }
    void rectangleComesFromTheSettingsFile()
    {
        QFETCH(QStringList, stored);
        QFETCH(QRect, rect);
        TempProgramFolder folder;
        Class1 ini;
        ini.SpecifyIni(folder.file(QStringLiteral("【CONTROL】.ini")));
        // Same order as the values in "stored", since the loop below pairs the two lists by index.
        const QStringList keys = {QStringLiteral("PlayHeight"), QStringLiteral("PlayWidth"), QStringLiteral("PlayTop"),
                                  QStringLiteral("PlayLeft")};
        // An empty list runs this loop zero times, so the section is never written; that is the
        // "no section" row.
        for (int k = 0; k < stored.size(); ++k)
            ini.WriteString(QStringLiteral("播放窗口尺寸"), keys.at(k), stored.at(k));
        // storedRect takes no argument and finds the settings by itself, so the values have to be
        // on file before this call.
        QCOMPARE(frmPlay::storedRect(), rect);
    }

    void stopCountsSongsAndArmsTheNextItemTimer()
    {
        FakePlayer player;
        FakePlaybackLinks links;
        // The limit the counter is measured against: six stops with 3 songs give 1, 2, 3, 4, 4, 4,
        // so the count halts one above it.
        links.songs = 3;
        PlayListPanel panel(player, links);
        SongsSinceSpeech songs;
        frmPlay window(player, panel, links, songs);
        QList<int> counts;
        for (int i = 0; i < 6; ++i) {
            player.drivePlayState(MediaPlayer::Stopped);
            counts.append(songs.count());
        }
        QCOMPARE(counts, (QList<int>{1, 2, 3, 4, 4, 4}));
        QVERIFY(widgetNamed<QTimer>(panel, "Timer1")->isActive());

        // Stopped by hand, because the timer is still running from the stops above and would hide
        // whether the next stop arms it.
        widgetNamed<QTimer>(panel, "Timer1")->stop();
        // A live stream has no next item to go on to: the same Stopped report leaves the timer off
        // for this address.
        player.setUrl(QStringLiteral("mms://radio/live"));
        player.drivePlayState(MediaPlayer::Stopped);
        QVERIFY(!widgetNamed<QTimer>(panel, "Timer1")->isActive());
    }

    void audioShowsPicturesAndVideoHidesThem()
    {
        FakePlayer player;
        FakePlaybackLinks links;
        links.pictures = 2;
        PlayListPanel panel(player, links);
        SongsSinceSpeech songs;
        frmPlay window(player, panel, links, songs);
        // slideClock records the on and off requests in order, so its last entry is the present
        // state; an empty record counts as off.
        const auto slides = [&links] { return !links.slideClock.isEmpty() && links.slideClock.last(); };
        // A child widget is not visible while its window is hidden, so the isVisible checks below
        // need the window shown first.
        window.show();
        const QLabel *Image1 = widgetNamed<QLabel>(window, "Image1");
        const QWidget *wmp1 = widgetNamed<QWidget>(window, "wmp1");
        // The files need not exist, as the player is a fake. The upper-case FLAC checks that the
        // ending is matched whatever its case.
        widgetNamed<QListWidget>(panel, "ListManualPlayFile")
            ->addItems({QStringLiteral("/m/a.FLAC"), QStringLiteral("/m/b.mp4")});
        widgetNamed<QListWidget>(panel, "ListManualPlayFile")->setCurrentRow(0);
        QSignalSpy started(&window, &frmPlay::musicNameChanged);
        player.drivePlayState(MediaPlayer::Playing);
        QCOMPARE(started.size(), 1);
        QVERIFY(Image1->isVisible());
        QVERIFY(!wmp1->isVisible());
        QVERIFY(slides());
        // Between the reports the test changes just the selected row, so the switch from pictures
        // to video follows from that entry.
        widgetNamed<QListWidget>(panel, "ListManualPlayFile")->setCurrentRow(1);
        player.drivePlayState(MediaPlayer::Playing);
        QVERIFY(!Image1->isVisible());
        QVERIFY(wmp1->isVisible());
        QVERIFY(!slides());
        // Audio without pictures shows no empty picture area: the label stays hidden and the slide
        // clock stays off.
        links.pictures = 0;
        widgetNamed<QListWidget>(panel, "ListManualPlayFile")->setCurrentRow(0);
        player.drivePlayState(MediaPlayer::Playing);
        QVERIFY(!Image1->isVisible());
        QVERIFY(!slides());
    }

    void failedItemIsLoggedRemovedAndTheNextPlays()
    {
        TempProgramFolder folder;
        // Random bytes under a media file name: the file exists and opens, but holds nothing to
        // play.
        QVERIFY(TestMedia::writeRandomBytes(folder.file(QStringLiteral("坏.mp3"))));
        QVERIFY(TestMedia::writeWav(folder.file(QStringLiteral("好.wav")), 20));
        QVERIFY(TestMedia::writeWav(folder.file(QStringLiteral("TONE.wav")), 20));
        // The null outputs of mpv need neither a sound device nor a screen, so real playback works
        // on a machine without them.
        MpvSettings silent;
        silent.audioOutput = QStringLiteral("null");
        silent.videoOutput = QStringLiteral("null");

        // One list with the row that fails, then what is left once the failure is handled: the
        // entries, the selected row and the address being played.
        struct Case {
            const char *name;
            QStringList list;
            int failing;
            QStringList after;
            int selected;
            QString playing;
        };
        const QString bad = folder.file(QStringLiteral("坏.mp3"));
        const QString good = folder.file(QStringLiteral("好.wav"));
        const QString tone = folder.file(QStringLiteral("TONE.wav"));
        // Removing row 1 of three moves the old row 2 up to row 1, which plays next. Removing the
        // last row, 2, leaves no row at that index, so row 0 is taken. Removing the sole entry
        // leaves no selection, row -1, and TONE.wav plays instead.
        const QList<Case> cases = {
            {"middle", {good, bad, good}, 1, {good, good}, 1, good},
            {"last wraps to the first", {good, good, bad}, 2, {good, good}, 0, good},
            {"sole entry gives the tone", {bad}, 0, {}, -1, tone},
        };
        for (const Case &c : cases) {
            MpvPlayer player(0, silent);
            FakePlaybackLinks links;
            PlayListPanel panel(player, links);
            SongsSinceSpeech songs;
            frmPlay window(player, panel, links, songs);
            const QTimer *tmrErr = widgetNamed<QTimer>(window, "tmrErr");
            CapturedLog log;
            links.title = QStringLiteral("正在播放：早操");
            widgetNamed<QListWidget>(panel, "ListManualPlayFile")->addItems(c.list);
            widgetNamed<QListWidget>(panel, "ListManualPlayFile")->setCurrentRow(c.failing);
            panel.PlaySong();
            // The first report of the failure retries once and starts the failure timer.
            QTRY_VERIFY2_WITH_TIMEOUT(tmrErr->isActive(), c.name, 10000);
            // Back at Ready, the retry has failed as well, so the handler below meets a player
            // that is not playing.
            QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Ready), 10000);
            // The failure itself writes nothing; the log line belongs to the timer's handler.
            QVERIFY2(log.lines().isEmpty(), c.name);
            // Called directly instead of waiting for the timer to run out.
            window.tmrErr_Timer();
            // The entry joins the title from the links with the path of the failed file, which
            // must therefore be read before the row is removed.
            QCOMPARE(log.lines(), QStringList{QStringLiteral("正在播放：早操,文件错误:") + bad});
            QCOMPARE(entries(panel), c.after);
            QCOMPARE(widgetNamed<QListWidget>(panel, "ListManualPlayFile")->currentRow(), c.selected);
            QVERIFY(!tmrErr->isActive());
            QCOMPARE(player.url(), c.playing);
            // The address alone would not show that the replacement works, so the test waits until
            // it really plays.
            QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Playing), 10000);
        }
    }

    void itemThatStartsInTimeIsLeftAlone()
    {
        TempProgramFolder folder;
        FakePlayer player;
        FakePlaybackLinks links;
        PlayListPanel panel(player, links);
        SongsSinceSpeech songs;
        frmPlay window(player, panel, links, songs);
        const QTimer *tmrErr = widgetNamed<QTimer>(window, "tmrErr");
        widgetNamed<QListWidget>(panel, "ListManualPlayFile")
            ->addItems({QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")});
        widgetNamed<QListWidget>(panel, "ListManualPlayFile")->setCurrentRow(0);
        CapturedLog log;
        // Ready without a start arms the failure timer, the same way a broken file does.
        player.drivePlayState(MediaPlayer::Ready);
        QVERIFY(tmrErr->isActive());
        player.drivePlayState(MediaPlayer::Playing);
        // The handler judges by the state at the time it runs: the item is playing by now, so
        // nothing is logged and both entries stay.
        window.tmrErr_Timer();
        QVERIFY(log.lines().isEmpty());
        QVERIFY(!tmrErr->isActive());
        QCOMPARE(widgetNamed<QListWidget>(panel, "ListManualPlayFile")->count(), 2);
    }

    void failingToneIsNotReplayed()
    {
        TempProgramFolder folder;
        FakePlayer player;
        FakePlaybackLinks links;
        PlayListPanel panel(player, links);
        SongsSinceSpeech songs;
        frmPlay window(player, panel, links, songs);
        // The list is empty and the tone itself is the failing item, so there is nothing further
        // to fall back on.
        player.setUrl(folder.file(QStringLiteral("TONE.wav")));
        player.drivePlayState(MediaPlayer::Ready);
        // Drops the calls recorded so far, so that the comparison below sees the handler's calls
        // alone.
        player.takeCalls();
        window.tmrErr_Timer();
        // The address is cleared and no play follows. Starting the tone again would fail again and
        // repeat without end.
        QCOMPARE(player.calls, QStringList{QStringLiteral("url:")});
    }
};

// The moc file has to be included after the class, because a Q_OBJECT class defined in a .cpp file
// is not covered by a header's moc output.
QTEST_MAIN(FrmPlayTest)
#include "frmplay_test.moc"
