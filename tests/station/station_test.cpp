// The whole station on the offscreen platform with real players (no sound
// device): a timed task written to the files starts at its second and ends
// after its end time, driven by a fake clock.
#include "common/stationglobals.h"
#include "fakes/fakeclock.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/testmedia.h"
#include "frame/mainform1.h"
#include "platform/mpvplayer.h"
#include "platform/singleinstance.h"
#include "platform/textcodec.h"
#include "playback/playbackstation.h"
#include "playback/playlistpanel.h"
#include "station/station.h"
#include "station/stationtasks.h"
#include "tasks/taskclock.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

namespace {
QStringList entries(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}
} // namespace

class StationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TOLLANIX_MPV_AO", "null");
        qputenv("TOLLANIX_MPV_VO", "null");
    }

    void timedTaskStartsAtItsSecondAndEndsAfterItsEnd()
    {
        TempProgramFolder folder;
        const QString song = folder.file(QStringLiteral("bell.wav"));
        QVERIFY(TestMedia::writeWav(song, 2.0));
        folder.writeBytes(QStringLiteral("【SONG】.ini"),
                          TextCodec::encode(QStringLiteral("[FileInfo1]\r\nName=上课铃\r\nTime=08:00:05\r\n"
                                                           "Duration=08:00:20\r\nType=80\r\nDevice=每天\r\n"
                                                           "Recurrence=顺序\r\nRemind=开\r\nIndex=1\r\n")));
        folder.writeBytes(QStringLiteral("上课铃.ini"),
                          TextCodec::encode(QStringLiteral("[多媒体文件数量]\r\n数量=1\r\n图片总数量=0\r\n[歌曲]\r\n歌曲名称0=")
                                            + song + QStringLiteral("\r\n")));
        FakeClock clock(QDateTime(QDate(2026, 5, 4), QTime(8, 0, 0)));
        ScriptedDialogs boxes;
        SingleInstance instance(folder.path());
        QVERIFY(instance.claim());
        Station station(instance);
        station.mainForm();
        QVERIFY(station.mainFormLoaded());

        TaskClock &taskClock = station.tasks().clock();
        QListWidget *list = station.playback().playList().ListManualPlayFile;
        for (int s = 1; s <= 4; ++s) {
            clock.advanceMs(1000);
            taskClock.timCheck_Timer();
        }
        QVERIFY(entries(list).isEmpty());
        QCOMPARE(taskEndTime, QString());

        // The tick falls late: second 5 is still handled.
        clock.advanceMs(1400);
        taskClock.timCheck_Timer();
        QCOMPARE(entries(list), QStringList{song});
        QCOMPARE(taskEndTime, QStringLiteral("08:00:20"));
        QCOMPARE(station.playback().player().url(), song);

        clock.set(QDateTime(QDate(2026, 5, 4), QTime(8, 0, 21)));
        taskClock.timCheck_Timer();
        QVERIFY(entries(list).isEmpty());
        QCOMPARE(taskEndTime, QString());
    }

    // Run under LeakSanitizer, this finds whatever a station leaves behind:
    // every window and player it made is gone with it.
    void stationLeavesNothingBehindWhenTornDown()
    {
        TempProgramFolder folder;
        const QString song = folder.file(QStringLiteral("bell.wav"));
        QVERIFY(TestMedia::writeWav(song, 1.0));
        FakeClock clock(QDateTime(QDate(2026, 5, 4), QTime(8, 0, 0)));
        ScriptedDialogs boxes;
        for (int round = 0; round < 3; ++round) {
            SingleInstance instance(folder.path());
            QVERIFY(instance.claim());
            Station station(instance);
            station.mainForm();
            QVERIFY(station.mainFormLoaded());
            station.speechWindow();
            station.captionWindow();
            station.clockFontWindow();
            station.backgroundMusicWindow();
            station.presentationEditor();
            station.speechTaskEditor();
            station.playback().player().setUrl(song);
            station.playback().player().play();
            QTRY_COMPARE(station.playback().player().playState(), int(MediaPlayer::Playing));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QApplication::allWidgets().size(), 0);
    }
};

QTEST_MAIN(StationTest)
#include "station_test.moc"
