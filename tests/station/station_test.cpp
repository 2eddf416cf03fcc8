// The whole station on the offscreen platform with real players (no sound
// device), driven by a fake clock: a timed task written to the files starts
// at its second and ends after its end time, with what the console and the
// play window show of it.
#include "fakes/fakeclock.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "fakes/testmedia.h"
#include "fakes/widgetlookup.h"
#include "frame/mainform1.h"
#include "platform/mpvplayer.h"
#include "platform/singleinstance.h"
#include "platform/textcodec.h"
#include "platform/videosurface.h"
#include "playback/framewindowsettings.h"
#include "playback/frmpic.h"
#include "playback/frmplay.h"
#include "playback/frmtopmost.h"
#include "playback/mainvolume.h"
#include "playback/pictureshow.h"
#include "playback/playbackstation.h"
#include "playback/playlistpanel.h"
#include "playback/videowindowmenu.h"
#include "station/station.h"
#include "station/stationtasks.h"
#include "tasks/taskclock.h"
#include "tasks/taskcommands.h"
#include "tasks/taskgrid.h"
#include "tasks/taskgridmodel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Copies the item texts in row order, so a comparison with a QStringList checks order and repeats
// as well as content. An empty widget gives an empty list.
QStringList entries(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// Task 上课铃 of every day, 08:00:01 to 08:00:30 at volume 80, with one
// medium and the pictures.
void writeTask(const TempProgramFolder &folder, const QString &media, const QStringList &pictures = {})
{
    // The Name value is also the stem of the list file written below, 上课铃.ini; that shared name
    // ties the task to its medium and pictures.
    folder.writeBytes(QStringLiteral("【SONG】.ini"),
                      TextCodec::encode(QStringLiteral("[FileInfo1]\r\nName=上课铃\r\nTime=08:00:01\r\n"
                                                       "Duration=08:00:30\r\nType=80\r\nDevice=每天\r\n"
                                                       "Recurrence=顺序\r\nRemind=开\r\nIndex=1\r\n")));
    // The media path is filled in last, so a percent sign inside it is not taken for a place
    // marker. The 图片 section has to stay at the end of the text, because the loop below appends
    // its keys there.
    QString list = QStringLiteral("[多媒体文件数量]\r\n数量=1\r\n图片总数量=%1\r\n[歌曲]\r\n歌曲名称0=%2\r\n[图片]\r\n")
                       .arg(pictures.size())
                       .arg(media);
    // Keys count from 0: two pictures give 图片总数量=2 with 图片路径0 and 图片路径1. Without pictures the
    // section stays empty.
    for (int i = 0; i < pictures.size(); ++i)
        list += QStringLiteral("图片路径%1=%2\r\n").arg(i).arg(pictures.at(i));
    folder.writeBytes(QStringLiteral("上课铃.ini"), TextCodec::encode(list));
}

// Saves a 64 by 48 image of one colour and returns its path, or an empty string when saving fails.
// QImage::save takes the format from the ending of the name, so the name needs one such as .png.
QString picture(const TempProgramFolder &folder, const QString &name, const QColor &colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder.file(name);
    return image.save(path) ? path : QString();
}

// The station on a folder, its console loaded, the clock at 08:00:00.
struct LoadedStation {
    // All members, the station included, are built before this body runs. The claim on the folder
    // then comes ahead of the mainForm() call that loads the console.
    explicit LoadedStation(const TempProgramFolder &folder)
        : instance(folder.path())
    {
        QVERIFY(instance.claim());
        station.mainForm();
    }
    // The task clock's tick of 08:00:01, and the start's list read.
    void tickTaskStart()
    {
        // The clock moves first, because the handler is called by hand and has to find 08:00:01,
        // the start time writeTask gives its task. Part of the start is still pending when the
        // handler returns, so the wait runs the event loop until it is done.
        clock.advanceMs(1000);
        station.tasks().clock().timCheck_Timer();
        QTRY_VERIFY(!station.tasks().clock().startPending());
    }
    QString log(const TempProgramFolder &folder) const
    {
        return TextCodec::decode(folder.readBytes(QStringLiteral("【PLAYLOG】.txt")));
    }

    // Members are built in this order and destroyed in reverse. The fake clock and the scripted
    // dialogs therefore outlive the station, and the instance that the station is constructed from
    // exists before it and after it.
    FakeClock clock{QDateTime(QDate(2026, 5, 4), QTime(8, 0, 0))};
    ScriptedDialogs boxes;
    SingleInstance instance;
    Station station{instance};
};
} // namespace

// Tests of a running station. Every test makes its own program folder, so tasks, settings and logs
// do not carry over from one test to the next.
class StationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Qt Test runs initTestCase once before the first test, so both variables are set before a
        // station makes a player. The null drivers of mpv let it run without a sound device or a
        // video output.
        qputenv("TOLLANIX_MPV_AO", "null");
        qputenv("TOLLANIX_MPV_VO", "null");
    }

    // Follows one task from 08:00:05 to 08:00:20 by moving the clock and calling the tick handler
    // directly, so no real seconds have to pass.
    void timedTaskStartsAtItsSecondAndEndsAfterItsEnd()
    {
        TempProgramFolder folder;
        const QString song = folder.file(QStringLiteral("bell.wav"));
        QVERIFY(TestMedia::writeWav(song, 2.0));
        folder.writeBytes(QStringLiteral("【SONG】.ini"),
                          TextCodec::encode(QStringLiteral("[FileInfo1]\r\nName=上课铃\r\nTime=08:00:05\r\n"
                                                           "Duration=08:00:20\r\nType=80\r\nDevice=每天\r\n"
                                                           "Recurrence=顺序\r\nRemind=开\r\nIndex=1\r\n")));
        folder.writeBytes(
            QStringLiteral("上课铃.ini"),
            TextCodec::encode(QStringLiteral("[多媒体文件数量]\r\n数量=1\r\n图片总数量=0\r\n[歌曲]\r\n歌曲名称0=") +
                              song + QStringLiteral("\r\n")));
        FakeClock clock(QDateTime(QDate(2026, 5, 4), QTime(8, 0, 0)));
        ScriptedDialogs boxes;
        SingleInstance instance(folder.path());
        QVERIFY(instance.claim());
        Station station(instance);
        station.mainForm();
        QVERIFY(station.mainFormLoaded());

        TaskClock &taskClock = station.tasks().clock();
        QListWidget *list = widgetNamed<QListWidget>(station.playback().playList(), "ListManualPlayFile");
        // Four ticks bring the clock to 08:00:04, one second short of the start, so the list and
        // the end time must still be empty.
        for (int s = 1; s <= 4; ++s) {
            clock.advanceMs(1000);
            taskClock.timCheck_Timer();
        }
        QVERIFY(entries(list).isEmpty());
        QCOMPARE(taskClock.taskEndTime(), QString());

        // The tick falls late: second 5 is still handled.
        clock.advanceMs(1400);
        // The clock now stands at 08:00:05.4. The start finishes through the event loop, so the
        // list is compared after startPending() has dropped.
        taskClock.timCheck_Timer();
        QTRY_VERIFY(!taskClock.startPending());
        QCOMPARE(entries(list), QStringList{song});
        QCOMPARE(taskClock.taskEndTime(), QStringLiteral("08:00:20"));
        QCOMPARE(station.playback().player().url(), song);

        // Jumps past 08:00:20 without a tick in that second: the end depends on the time being
        // later than the end time, not on meeting it exactly. The list is cleared within this one
        // tick, so no wait follows.
        clock.set(QDateTime(QDate(2026, 5, 4), QTime(8, 0, 21)));
        taskClock.timCheck_Timer();
        QVERIFY(entries(list).isEmpty());
        QCOMPARE(taskClock.taskEndTime(), QString());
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
        // The instance and the station are local to the loop body, so each round destroys both and
        // the next round has to claim the same folder again.
        for (int round = 0; round < 3; ++round) {
            SingleInstance instance(folder.path());
            QVERIFY(instance.claim());
            Station station(instance);
            station.mainForm();
            QVERIFY(station.mainFormLoaded());
            // The returned windows are ignored; the calls are here so that the teardown has these
            // windows to deal with.
            station.speechWindow();
            station.captionWindow();
            station.clockFontWindow();
            station.backgroundMusicWindow();
            station.presentationEditor();
            station.speechTaskEditor();
            station.playback().player().setUrl(song);
            station.playback().player().play();
            // Waits for real playback, so that the teardown meets a player that has been started
            // and not merely created.
            QTRY_COMPARE(station.playback().player().playState(), int(MediaPlayer::Playing));
        }
        // Objects given to deleteLater() go away when their event is delivered, and no event loop
        // runs here. Sending those events by hand comes before the counts, which cover the whole
        // process and so include leftovers of earlier tests.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QApplication::allWidgets().size(), 0);
        QCOMPARE(MpvPlayer::liveCount(), 0);
    }

    void taskShowsItsFirstPictureUnderItsSoundAndFadesInFromOne()
    {
        TempProgramFolder folder;
        const QString song = folder.file(QStringLiteral("bell.wav"));
        QVERIFY(TestMedia::writeWav(song, 5.0));
        const QString first = picture(folder, QStringLiteral("first.png"), QColor(30, 144, 255));
        const QString second = picture(folder, QStringLiteral("second.png"), QColor(255, 200, 0));
        writeTask(folder, song, {first, second});
        LoadedStation s(folder);
        PlaybackStation &playback = s.station.playback();
        playback.player().setVolume(50); // where the last task's end left it

        s.tickTaskStart();
        // The start brings the volume from 50 down to 1 and leaves the timer running that raises
        // it again. The test does not wait for the fade to finish.
        QCOMPARE(playback.player().volume(), 1);
        QVERIFY(widgetNamed<QTimer>(playback.volume(), "tmrToMax_M_vol")->isActive());
        QCOMPARE(widgetNamed<QLabel>(s.station.mainForm(), "Label2")->text(), QStringLiteral("正在播放：上课铃"));
        const frmPlay &window = playback.playWindow();
        QVERIFY(window.isVisible());
        QVERIFY(widgetNamed<QLabel>(window, "Image1")->isVisible());
        // Decoded off the user-interface thread, scaled to the picture area.
        QTRY_COMPARE_WITH_TIMEOUT(widgetNamed<QLabel>(window, "Image1")->pixmap().size(),
                                  widgetNamed<QLabel>(window, "Image1")->size(), 5000);
        // One flat colour survives scaling, and PNG loses nothing, so the exact colour proves that
        // this is the first picture and not the yellow second one.
        QCOMPARE(widgetNamed<QLabel>(window, "Image1")->pixmap().toImage().pixelColor(10, 10), QColor(30, 144, 255));
        // The sound plays on under the picture.
        QTRY_COMPARE_WITH_TIMEOUT(playback.player().playState(), int(MediaPlayer::Playing), 10000);
        // Checked again once the player reports Playing: the start of the sound must not swap the
        // picture for the video area.
        QVERIFY(widgetNamed<QLabel>(window, "Image1")->isVisible());
        QVERIFY(!widgetNamed<QWidget>(window, "wmp1")->isVisible());
    }

    void playNowFromTheGridMenuPlaysTheTaskWithItsPicturesAndTheAdvertButtonOpensTheShow()
    {
        TempProgramFolder folder;
        const QString song = folder.file(QStringLiteral("bell.wav"));
        QVERIFY(TestMedia::writeWav(song, 5.0));
        const QStringList pictures = {picture(folder, QStringLiteral("a.png"), Qt::red),
                                      picture(folder, QStringLiteral("b.png"), Qt::blue)};
        writeTask(folder, song, pictures);
        LoadedStation s(folder);
        PlaybackStation &playback = s.station.playback();
        TaskGrid &grid = s.station.tasks().grid();
        grid.setCurrentIndex(grid.gridModel().index(0, TaskGridModel::Name)); // fills the preview list
        s.tickTaskStart();                                                    // a timed task runs
        // Plays the same task by hand while its timed run is going on. The song must then stand in
        // the list once, so the running list is replaced and not added to.
        widgetNamed<QAction>(s.station.tasks().commands(), "mnuPlayOne")->trigger();

        QCOMPARE(entries(widgetNamed<QListWidget>(playback.playList(), "ListManualPlayFile")), QStringList{song});
        QCOMPARE(playback.player().url(), song);
        // The pictures reach the show in the order of their numbered keys in the list file.
        QCOMPARE(playback.pictureShow().show().pictures(), pictures);
        QCOMPARE(widgetNamed<QListWidget>(playback.advertWindow(), "ListPic")->count(),
                 0); // the advert's own list is untouched
        QVERIFY(!widgetNamed<QTimer>(playback.pictureShow(), "tmrSwitching")
                     ->isActive()); // the list file gives no switch time
        QVERIFY(playback.playWindow().isVisible());
        QVERIFY(!widgetNamed<QWidget>(playback.playWindow(), "wmp1")->isVisible());
        QCOMPARE(widgetNamed<QLabel>(s.station.mainForm(), "Label2")->text(), QStringLiteral("正在播放：上课铃"));
        QCOMPARE(s.station.tasks().clock().taskEndTime(), QStringLiteral("08:00:30"));

        // Playing pictures leaves the advert window closed; it takes the button to open it.
        QVERIFY(!playback.advertWindow().isVisible());
        widgetNamed<QPushButton>(s.station.mainForm(), "cmdOpenAdvertising")->click();
        QVERIFY(playback.advertWindow().isVisible());
    }

    void failureLineNamesTheRunningTaskAndTheStopClearsTheTitle()
    {
        TempProgramFolder folder;
        const QString broken = folder.file(QStringLiteral("坏.mp3"));
        // Random bytes under an .mp3 name make a file that exists but cannot be played, which is a
        // different failure from a missing one.
        QVERIFY(TestMedia::writeRandomBytes(broken));
        writeTask(folder, broken);
        LoadedStation s(folder);
        PlaybackStation &playback = s.station.playback();
        frmPlay &window = playback.playWindow();

        s.tickTaskStart();
        // The active timer shows that the player's failure has arrived. Once the player is Ready
        // again the handler is called directly, which saves waiting out the interval.
        QTRY_VERIFY_WITH_TIMEOUT(widgetNamed<QTimer>(window, "tmrErr")->isActive(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(playback.player().playState(), int(MediaPlayer::Ready), 10000);
        window.tmrErr_Timer();
        // The bracket at the front of the searched text means that nothing may stand between the
        // entry's bracketed prefix and the task title. On failure the whole log is printed.
        QVERIFY2(s.log(folder).contains(QStringLiteral("]正在播放：上课铃,文件错误:") + broken),
                 qPrintable(s.log(folder)));

        const QLabel *title = widgetNamed<QLabel>(s.station.mainForm(), "Label2");
        // The title survives the failure and goes with the stop.
        QCOMPARE(title->text(), QStringLiteral("正在播放：上课铃"));
        playback.playList().CommandStopKey_Click();
        QCOMPARE(title->text(), QString());
    }

    void logoBoxShowsTheOverlaysLogoAtItsBoxesPlace()
    {
        TempProgramFolder folder;
        LoadedStation s(folder);
        MainForm1 &form = s.station.mainForm();
        QCheckBox *box = widgetNamed<QCheckBox>(form, "chkLogo");
        QLineEdit *top = widgetNamed<QLineEdit>(form, "txtLogoTop");
        // Left gives x and top gives y. The two values differ, so swapping them would show in the
        // position check below.
        widgetNamed<QLineEdit>(form, "txtLogoLeft")->setText(QStringLiteral("40"));
        top->setText(QStringLiteral("30"));
        const QLabel *logo = widgetNamed<QLabel>(s.station.overlay(), "imgLogo");
        // A click toggles the box and emits clicked, as a user's click does. The first click shows
        // the logo and locks the box for its top position; the second undoes both.
        box->click();
        // isHidden() looks at the label's own state, so the check holds even if the overlay window
        // around it is not on screen.
        QVERIFY(!logo->isHidden());
        QCOMPARE(logo->pos(), QPoint(40, 30));
        QVERIFY(top->isReadOnly());
        box->click();
        QVERIFY(logo->isHidden());
        QVERIFY(!top->isReadOnly());
    }

    void freshFolderBoxesShowThePlayWindowAndItsCommandsKeepItInReach()
    {
        TempProgramFolder folder;
        LoadedStation s(folder);
        PlaybackStation &playback = s.station.playback();
        const QWidget &window = playback.playWindow();
        // Nothing has been written to the folder, so these are the default position and size, and
        // the play window has taken them over before it is first shown.
        QCOMPARE(playback.windowSettings().boxesRect(), QRect(0, 0, 1024, 768));
        QCOMPARE(window.size(), QSize(1024, 768));

        const VideoWindowMenu &menu = playback.windowMenu();
        widgetNamed<QAction>(menu, "mnuReset")->trigger(); // 原始视窗
        QVERIFY(window.isVisible());
        QCOMPARE(window.size(), QSize(1024, 768));
        // Hiding must not lose the geometry: the show command below has to bring back 1024 by 768.
        widgetNamed<QAction>(menu, "mnuHideVideo")->trigger(); // 隐藏视窗
        QVERIFY(!window.isVisible());
        widgetNamed<QAction>(menu, "mnuShowVideo")->trigger(); // 显示视窗
        QVERIFY(window.isVisible());
        QCOMPARE(window.size(), QSize(1024, 768));
    }
};

// QTEST_MAIN creates the QApplication that widgets need. The moc output is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(StationTest)
#include "station_test.moc"
