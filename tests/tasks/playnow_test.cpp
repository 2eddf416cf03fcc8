/*
 * Checks what happens when the user plays a task at once: the order of calls to the play target,
 * the volume, the pictures and the choice between picture and video area. The Fixture is itself
 * the PlayNowTarget and shares one recording target with the task clock, so the calls of both end
 * up in a single list. A test fills the preview list, builds a task whose media list lies in a
 * temporary folder, and runs mnuPlayOne_Click. The preview list becomes the play list during that
 * call, and its first entry then decides about the video area.
 */
#include "tasktargetfakes.h"

#include "fakes/dailytask.h"
#include "fakes/fakeclock.h"
#include "fakes/tempprogramfolder.h"
#include "store/messagelog.h"
#include "tasks/mediatask.h"
#include "tasks/playnow.h"
#include "tasks/playnowtarget.h"
#include "tasks/taskclock.h"
#include "tasks/taskmedialist.h"
#include "tasks/taskschedule.h"

#include <QTest>

namespace {
// Play-now on recording fakes; the play list stands for the main play list
// and the play window's video area.
struct Fixture : PlayNowTarget {
    // The log is installed by its address. The destructor takes it out again before the members,
    // and with them the log, are destroyed.
    Fixture() { installMessageLog(&messages); }
    ~Fixture() override { installMessageLog(nullptr); }
    // A timed task from 08:00:01 to 09:00:00 runs; its start's calls are forgotten.
    void runTimedTask()
    {
        QList<MediaTask> tasks{
            dailyTask(QStringLiteral("早操"), QStringLiteral("08:00:01"), QStringLiteral("09:00:00"))};
        // The tasks go through the file because the schedule loads them from there; the rewrite
        // must come before the load.
        QVERIFY(schedule.file().rewriteSorted(tasks));
        QVERIFY(schedule.load(false, now.now().date(), options.workingPeriod()));
        clock.start();
        // The clock starts at 08:00:00, so one second brings it to the task's start at 08:00:01,
        // and the timer call then starts the task.
        now.advanceMs(1000);
        clock.timCheck_Timer();
        QCOMPARE(clock.taskEndTime(), QStringLiteral("09:00:00"));
        // Only the calls made by play-now should be left for the test to look at.
        target.calls.clear();
    }
    // Records the call and also fills the play list, so the count and the selected entry read
    // later in the same run see the preview files.
    void appendPreviewList() override
    {
        target.calls.append(QStringLiteral("全部插播"));
        playList = preview;
    }
    int playListCount() const override { return int(playList.size()); }
    // value(0) gives an empty string for an empty list, where at(0) would fail.
    QString selectedEntry() const override { return playList.value(0); }
    void showVideoArea(bool shown) override { videoArea = shown ? 1 : 0; }
    // The PlayNow object lives for one call only. What lasts between calls is in the clock, the
    // target and the music it is given.
    void playNow(const MediaTask &task) { PlayNow(clock, target, *this, speech, target.music).mnuPlayOne_Click(task); }
    MediaTask task(const QString &volume, const QString &mode, const QStringList &pictures = {}) const
    {
        MediaTask t;
        t.name = QStringLiteral("课间");
        t.type = volume;
        t.recurrence = mode;
        TaskMediaList list;
        list.pictures = pictures;
        list.switchSeconds = QStringLiteral("8");
        // The media list is saved under the task's name, which is how the task and its pictures
        // are matched.
        list.save(folder.file(QStringLiteral("课间.ini")));
        return t;
    }
    // Puts a file on disk so that the picture's path exists; its content is no real image.
    QString picture() const
    {
        folder.writeBytes(QStringLiteral("a.jpg"), "x");
        return folder.file(QStringLiteral("a.jpg"));
    }

    FakeClock now; // 08:00:00
    TempProgramFolder folder;
    MessageLog messages;
    FakeTaskOptions options;
    FakeSpeechSigns speech;
    RecordingTaskTarget target;
    TaskSchedule schedule;
    // Takes references to the members above, so it has to be declared after them.
    TaskClock clock{schedule, target, options, speech, target.music};
    QStringList preview;
    QStringList playList;
    int videoArea = -1; // -1: left alone
};
} // namespace

class PlayNowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void playsTheTaskAtOnceWithItsPictures()
    {
        Fixture f;
        const QString picture = f.picture();
        f.preview = {QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")};
        f.playNow(f.task(QStringLiteral("80"), QStringLiteral("随机"), {picture}));
        // The whole sequence is compared, so the order counts too. The old play list is emptied
        // before the preview is added, playing starts after that, and the pictures are cleared
        // before the task's own are set.
        QCOMPARE(f.target.calls, (QStringList{
                                     QStringLiteral("setTitleText:正在播放：课间"),
                                     QStringLiteral("setVolume:80"),
                                     QStringLiteral("setPlayMode:2"),
                                     QStringLiteral("emptyPlayList"),
                                     QStringLiteral("全部插播"),
                                     QStringLiteral("playFirstOrRandom"),
                                     QStringLiteral("setTaskPictures:"),
                                     QStringLiteral("setTaskPictures:") + picture,
                                     QStringLiteral("setPictureShowSaveEnabled:0"),
                                     QStringLiteral("showFirstPicture"),
                                     QStringLiteral("setPictureOrder:0"),
                                     QStringLiteral("setPictureSwitchTime:8"),
                                     QStringLiteral("startPictureShow:pictures"),
                                     QStringLiteral("showPlayWindowAndOverlay"),
                                 }));
        QCOMPARE(f.videoArea, 0); // audio under pictures: the video area is hidden
    }

    void underASpeechTheVolumeWaitsAndARunningTaskKeepsItsEnd()
    {
        Fixture f;
        // While a background speech runs, the new volume of 65 is only stored for the time after
        // it and not set now.
        f.speech.background = true;
        f.runTimedTask();
        // Three pictures are there from before, but the task brings none. The video area shown at
        // the end proves that the old count does not decide.
        f.target.pictures = 3;
        f.playNow(f.task(QStringLiteral("65"), QStringLiteral("?")));
        QCOMPARE(f.target.music.afterSpeech(), 65);
        QCOMPARE(f.target.count(QStringLiteral("setVolume:65")), 0);
        // Playing at once leaves the running task alone: its end stays at 09:00:00.
        QCOMPARE(f.clock.taskEndTime(), QStringLiteral("09:00:00"));
        QVERIFY(f.target.callsFrom(QStringLiteral("setPlayMode")).isEmpty()); // no mode of that caption
        QCOMPARE(f.target.count(QStringLiteral("playFirstOrRandom")), 0);     // nothing to play
        QVERIFY(f.target.callsFrom(QStringLiteral("startFadeIn")).isEmpty());
        // The play window comes up even though the play list is empty.
        QCOMPARE(f.target.count(QStringLiteral("showPlayWindowAndOverlay")), 1);
        QCOMPARE(f.videoArea, 1); // no pictures: the video area shows
    }

    void onlyAnAudioEntryDecidesTheVideoArea_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("pictures");
        QTest::addColumn<int>("videoArea");
        // The upper-case ending checks that case makes no difference. The picture area wins here
        // because there are pictures.
        QTest::newRow("mp3 with pictures") << "/m/a.MP3" << true << 0;
        // A cue sheet counts as audio; without pictures the video area is shown.
        QTest::newRow("cue without pictures") << "/m/album.cue" << false << 1;
        QTest::newRow("stream") << "mms://127.0.0.1/live" << true << 0;
        // For a video the area is not touched at all, so the fixture's starting value of -1
        // remains.
        QTest::newRow("video keeps it") << "/m/clip.mp4" << true << -1;
    }
    void onlyAnAudioEntryDecidesTheVideoArea()
    {
        QFETCH(QString, entry);
        QFETCH(bool, pictures);
        QFETCH(int, videoArea);
        Fixture f;
        f.preview = {entry};
        const QStringList list = pictures ? QStringList{f.picture()} : QStringList{};
        f.playNow(f.task(QStringLiteral("50"), QStringLiteral("顺序"), list));
        QCOMPARE(f.videoArea, videoArea);
    }
};

QTEST_GUILESS_MAIN(PlayNowTest)
#include "playnow_test.moc"
