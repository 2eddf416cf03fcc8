/*
 * Runs the task clock with a real schedule, message log and day gate, and checks which calls reach
 * a recording target as time moves on. A test writes task and media files into a temporary program
 * folder, loads the schedule and starts the clock, then sets the fake time and calls the timer
 * slot by hand. Two offsets recur in the expected values: a fade-out falls due six seconds before
 * the end time, and the end is carried out one second after it. The recorded calls pile up over a
 * test, so tests clear them before a new stretch. Call lists are compared sorted, and order is
 * asserted separately where it matters.
 */
#include "tasktargetfakes.h"

#include "common/taskplayout.h"
#include "fakes/fakeclock.h"
#include "fakes/tempprogramfolder.h"
#include "platform/textcodec.h"
#include "store/messagelog.h"
#include "tasks/daygatecontrol.h"
#include "tasks/taskclock.h"
#include "tasks/taskmedialist.h"
#include "tasks/taskschedule.h"

#include <QTest>

namespace {
// Has to be a Monday: the weekday case of the day gate sets index 0 of the no-play weekdays. The
// same date also stands as text in that test's no-play dates, so the two must change together.
const QDate monday(2026, 5, 4);

// One task as text, so that a test can also write a time such as 8:00:00. The defaults are relied
// on below: 顺序 comes out as setPlayMode:0 in plainStart, and 80 differs from the general volume
// 50, which shows which of the two was used.
struct TaskLine {
    QString name;
    QString start;
    QString end;
    QString volume = QStringLiteral("80");
    QString mode = QStringLiteral("顺序");
};

// The console's task side on fakes: a fresh program folder, a clock that
// stands still, the message log, and every outside call recorded.
struct Station {
    // The default moment lies 1.5 s before 08:00:00, so an eight o'clock task still has its start
    // second ahead when the clock is started. Row marker and day gate are set here, before a test
    // calls start(), because marking a row and stopping the day go through them.
    explicit Station(const QDateTime &start = QDateTime(monday, QTime(7, 59, 58, 500)))
        : clock(start)
    {
        installMessageLog(&messages);
        messages.load();
        taskClock.setRowMarker(&target);
        taskClock.setDayGate(&gate);
    }
    // The destructor's body runs before the members are destroyed, so the global log pointer is
    // cleared while the log it points to still exists.
    ~Station() { installMessageLog(nullptr); }

    // Sections are numbered from 1, which is why the first task shows up as markPlayingRow:1. The
    // keys hold other things than they say: Duration takes the end time, Type the volume and
    // Recurrence the play mode. Call load() afterwards, or the schedule keeps what it had.
    void writeTasks(const QList<TaskLine> &lines) const
    {
        QString text;
        for (int i = 0; i < lines.size(); ++i) {
            const TaskLine &t = lines.at(i);
            // The number goes in first and fills both places marked %1. The five texts then go in
            // with one call that replaces %2 to %6 in a single pass, so a percent sign inside a
            // task name is not taken for another marker.
            text += QStringLiteral("[FileInfo%1]\r\nName=%2\r\nTime=%3\r\nDuration=%4\r\nType=%5\r\n"
                                   "Device=每天\r\nRecurrence=%6\r\nRemind=开\r\nIndex=%1\r\n")
                        .arg(i + 1)
                        .arg(t.name, t.start, t.end, t.volume, t.mode);
        }
        folder.writeBytes(QStringLiteral("【SONG】.ini"), TextCodec::encode(text));
    }
    // Reads the tasks for the fake clock's date and the period in the options, so both must be set
    // before this call. A failed QVERIFY marks the test as failed but returns from this helper
    // alone; the calling test runs on.
    void load() { QVERIFY(schedule.load(false, clock.now().date(), options.period)); }
    // Calls the timer's slot directly, so a tick costs no waiting and the test decides which
    // seconds get one. The fake clock keeps this time until the next call. Passing another date is
    // how a test crosses midnight.
    void tickAt(const QTime &time, const QDate &date = monday)
    {
        clock.set(QDateTime(date, time));
        taskClock.timCheck_Timer();
    }
    // Makes a path that exists; one byte is enough because these tests never decode the file. For
    // a path that must be missing, tests call folder.file() instead and write nothing.
    QString file(const QString &name) const
    {
        folder.writeBytes(name, "x");
        return folder.file(name);
    }
    // Matches any part of a line, so a caller can give a whole message or just the path inside it.
    // An empty log gives false.
    bool logged(const QString &text) const
    {
        for (const QString &line : messages.lines())
            if (line.contains(text))
                return true;
        return false;
    }

    // The order of these members matters. taskClock is built from schedule, target, options and
    // speech, and gate from taskClock, so each must stand below what it takes. Destruction goes
    // the other way round, so gate and taskClock are gone before the objects they were given.
    TempProgramFolder folder;
    FakeClock clock;
    MessageLog messages;
    FakeTaskOptions options;
    FakeSpeechSigns speech;
    // Serves the task clock as target and row marker and the day gate as two of its arguments. All
    // their calls therefore land in one list, and the order of calls from different callers can be
    // compared.
    RecordingTaskTarget target;
    TaskSchedule schedule;
    TaskClock taskClock{schedule, target, options, speech, target.music};
    DayGateControl gate{taskClock, target, target, options};
};

// The calls as a set: which ones came, whatever their order.
QStringList sorted(QStringList calls)
{
    // Works on a copy, so the recorded order stays intact for cameInOrder. Repeats are kept: a
    // call made twice where one is expected still fails the comparison.
    calls.sort();
    return calls;
}

// Each of `order` came, in this order, with any other calls between them.
bool cameInOrder(const QStringList &calls, const QStringList &order)
{
    // Each search begins behind the last hit, so {A, A} needs two calls of A. With the calls A, C,
    // B, the order {A, B} is found at 0 and 2, while {B, A} finds B at 2 and then no A from 3 on.
    // An empty order counts as met.
    qsizetype from = 0;
    for (const QString &call : order) {
        from = calls.indexOf(call, from);
        if (from < 0)
            return false;
        ++from;
    }
    return true;
}

// The calls of one start sequence of a task without list file, up to its volume.
QStringList plainStart(const QString &name)
{
    // Fits the first task in the file with the default mode, hence row 1 and play mode 0. Without
    // a list file there is nothing to add, so appendToPlayList: and setTaskPictures: end in an
    // empty text. The fade-in is left to the caller, as it depends on whether a speech runs.
    return {QStringLiteral("stopPlayer"),      QStringLiteral("clearTaskNameBox"),
            QStringLiteral("emptyPlayList"),   QStringLiteral("markPlayingRow:1"),
            QStringLiteral("showPlayListTab"), QStringLiteral("setTitleText:正在播放：") + name,
            QStringLiteral("setPlayMode:0"),   QStringLiteral("appendToPlayList:"),
            QStringLiteral("setTaskPictures:")};
}
} // namespace

// Every test function builds its own Station, and data-driven ones build one per row, so no time,
// file or recorded call carries over from one case to the next.
class TaskClockTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startSequenceLoadsMediaAndPicturesThenFadesIn()
    {
        Station s;
        const QString bell = s.file(QStringLiteral("bell.mp3"));
        const QString picture = s.file(QStringLiteral("a.jpg"));
        const QString gone1 = s.folder.file(QStringLiteral("gone1.mp3"));
        const QString gone2 = s.folder.file(QStringLiteral("gone2.mp3"));
        const QString noPicture = s.folder.file(QStringLiteral("none.jpg"));
        TaskMediaList list;
        // The address has no file behind it and must be kept all the same. Each missing file gives
        // one error entry, and what remains, bell.mp3 and the address, is added in one call with |
        // between them.
        list.media = {bell, gone1, gone2, QStringLiteral("http://127.0.0.1/live")};
        // The missing picture comes first, so the show must begin with the second entry. Mode 1
        // and the 10 seconds set next come back as setPictureOrder:1 and setPictureSwitchTime:10.
        list.pictures = {noPicture, picture};
        list.pictureMode = 1;
        list.switchSeconds = QStringLiteral("10");
        QVERIFY(list.save(s.folder.file(QStringLiteral("早操.ini"))));
        // The start lacks its leading zero and must still match the second 08:00:00. The mode 随机
        // comes out as setPlayMode:2.
        s.writeTasks({{QStringLiteral("早操"), QStringLiteral("8:00:00"), QStringLiteral("08:10:00"),
                       QStringLiteral("80"), QStringLiteral("随机")}});
        s.load();
        s.taskClock.start();
        // One second too early, so not even a preparing call may come.
        s.tickAt(QTime(7, 59, 59, 300));
        QVERIFY(s.target.calls.isEmpty());

        s.tickAt(QTime(8, 0, 0, 100));
        const QString filled = QStringLiteral("appendToPlayList:") + bell + QStringLiteral("|http://127.0.0.1/live");
        const QStringList expected{
            QStringLiteral("showPlayWindowAndOverlay"),
            QStringLiteral("stopPlayer"),
            QStringLiteral("clearTaskNameBox"),
            QStringLiteral("emptyPlayList"),
            QStringLiteral("markPlayingRow:1"),
            QStringLiteral("showPlayListTab"),
            QStringLiteral("setTitleText:正在播放：早操"),
            QStringLiteral("setPlayMode:2"),
            QStringLiteral("appendPathErrorLog:早操定时任务的音乐路径错误！  ") + gone1,
            QStringLiteral("appendPathErrorLog:早操定时任务的音乐路径错误！  ") + gone2,
            filled,
            QStringLiteral("playFirstOrRandom"),
            QStringLiteral("appendPathErrorLog:") + noPicture + QStringLiteral("，路径错误，已自动删除！"),
            QStringLiteral("setTaskPictures:") + picture,
            QStringLiteral("setPictureShowSaveEnabled:0"),
            QStringLiteral("showFirstPicture"),
            QStringLiteral("setPictureOrder:1"),
            QStringLiteral("setPictureSwitchTime:10"),
            QStringLiteral("startPictureShow:pictures"),
            QStringLiteral("startFadeIn:80/80"),
        };
        QCOMPARE(sorted(s.target.calls), sorted(expected));
        // The old list goes before the task's is filled, and the list is
        // filled before its first entry plays. The fade-in's target, set
        // before the fade starts, is the task's volume.
        QVERIFY(cameInOrder(s.target.calls, {QStringLiteral("stopPlayer"), QStringLiteral("emptyPlayList"), filled,
                                             QStringLiteral("playFirstOrRandom")}));
        QCOMPARE(s.taskClock.taskEndTime(), QStringLiteral("08:10:00"));
        QVERIFY(s.logged(QStringLiteral("定时任务开始：早操")));
        QVERIFY(s.logged(gone2));

        // The second 08:00:00 has been handled by now. Another tick inside it must do nothing, or
        // a timer firing twice in one second would start the task again.
        s.target.calls.clear();
        s.tickAt(QTime(8, 0, 0, 900));
        QVERIFY(s.target.calls.isEmpty());
    }

    // Read off the tick: the ticks that come while the list is read do
    // nothing, the start then plays the first entry that exists, the seconds
    // that passed are handled in order (here a fade-out), and the entries
    // after the first are checked and added while the task runs.
    void offThreadStartWaitsForItsListThenCatchesUp()
    {
        Station s;
        // Without this call the list is read inside the tick, which is what lets the other tests
        // compare calls right after tickAt. It is made before start(), so that the first start
        // already uses it.
        s.taskClock.readListsOffThread();
        const QString bell = s.file(QStringLiteral("bell.mp3"));
        const QString later = s.file(QStringLiteral("later.mp3"));
        const QString gone1 = s.folder.file(QStringLiteral("gone1.mp3"));
        const QString gone2 = s.folder.file(QStringLiteral("gone2.mp3"));
        TaskMediaList list;
        list.media = {gone1, bell, gone2, later};
        QVERIFY(list.save(s.folder.file(QStringLiteral("早操.ini"))));
        s.writeTasks({{QStringLiteral("早操"), QStringLiteral("08:00:00"), QStringLiteral("08:00:06")}});
        s.load();
        s.taskClock.start();
        // This tick begins the start and leaves it pending. The event loop does not run between
        // here and the next tick, and the start is expected to stay pending across both, with no
        // playing and no fading.
        s.tickAt(QTime(8, 0, 0, 100));
        QVERIFY(s.taskClock.startPending());
        QVERIFY(!s.target.calls.contains(QStringLiteral("playFirstOrRandom")));
        s.tickAt(QTime(8, 0, 1, 100));
        QVERIFY(!s.target.calls.contains(QStringLiteral("startFadeOut")));

        // Runs the event loop until the last entry has been added, which means the first part is
        // done as well. The fake clock stays at 08:00:01 meanwhile, so no further second of the
        // task falls due.
        QTRY_VERIFY(s.target.calls.contains(QStringLiteral("appendToPlayList:") + later));
        QVERIFY(!s.taskClock.startPending());
        const qsizetype firstPart = s.target.calls.indexOf(QStringLiteral("appendToPlayList:") + bell);
        // Guards the comparison that follows. At index 0, a missing error entry would give -1 and
        // equal firstPart - 1, and the check would pass for the wrong reason.
        QVERIFY(firstPart > 0);
        QCOMPARE(s.target.calls.indexOf(QStringLiteral("appendPathErrorLog:早操定时任务的音乐路径错误！  ") + gone1),
                 firstPart - 1);
        // bell.mp3 is added alone and played at once. Playing must not wait until gone2.mp3 and
        // later.mp3 have been checked.
        QCOMPARE(s.target.calls.at(firstPart + 1), QStringLiteral("playFirstOrRandom"));
        // 08:00:00 + 6 s is the end: the fade-out of 08:00:00 came with the start.
        const qsizetype fadeOut = s.target.calls.indexOf(QStringLiteral("startFadeOut"));
        QVERIFY(fadeOut > s.target.calls.indexOf(QStringLiteral("startFadeIn:80/80")));
        QVERIFY(s.target.calls.indexOf(QStringLiteral("appendPathErrorLog:早操定时任务的音乐路径错误！  ") + gone2) >
                firstPart);
        QVERIFY(s.logged(gone2));
    }

    // A task whose list is still being checked when it ends gets nothing more.
    void restOfAnEndedTaskIsDropped()
    {
        Station s;
        s.taskClock.readListsOffThread();
        TaskMediaList list;
        list.media = {s.file(QStringLiteral("bell.mp3")), s.file(QStringLiteral("later.mp3"))};
        QVERIFY(list.save(s.folder.file(QStringLiteral("早操.ini"))));
        s.writeTasks({{QStringLiteral("早操"), QStringLiteral("08:00:00"), QStringLiteral("08:00:01")}});
        s.load();
        s.taskClock.start();
        s.tickAt(QTime(8, 0, 0, 100));
        QTRY_VERIFY(!s.taskClock.startPending());
        s.tickAt(QTime(8, 0, 2, 100)); // ends it, maybe before the rest came
        // Gives a late result of the list check time to arrive, since its being dropped can be
        // seen only then. A result that came before the end does no harm: the check below looks at
        // the calls from the end on.
        QTest::qWait(200);
        // The start empties the list too, hence the last match. Had the end not come, this would
        // be the start's call, and the append of bell.mp3 behind it would fail the final check.
        // The calls are joined into one text so that the search matches whatever path follows the
        // name.
        const qsizetype end = s.target.calls.lastIndexOf(QStringLiteral("emptyPlayList"));
        QVERIFY(end > 0);
        QVERIFY(!s.target.calls.mid(end).join(QLatin1Char('\n')).contains(QStringLiteral("appendToPlayList")));
    }

    void startTextsAndPlayModes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("modeIndex");
        QTest::newRow("sequential") << QStringLiteral("早操") << QStringLiteral("正在播放：早操")
                                    << QStringLiteral("顺序") << 0;
        QTest::newRow("loop") << QStringLiteral("午休") << QStringLiteral("正在播放：午休") << QStringLiteral("循环")
                              << 1;
        // The name has twelve characters. Eleven stay, so the last one, 乙, is missing from the
        // title; the fixed text in front does not count towards the eleven.
        QTest::newRow("long name cut after 11")
            << QStringLiteral("一二三四五六七八九十甲乙") << QStringLiteral("正在播放：一二三四五六七八九十甲")
            << QStringLiteral("随机") << 2;
        // -1 is this table's sign for no value: playModeIndex returns an empty optional for 乱序,
        // and value_or turns it into -1.
        QTest::newRow("unknown mode kept")
            << QStringLiteral("x") << QStringLiteral("正在播放：x") << QStringLiteral("乱序") << -1;
    }
    void startTextsAndPlayModes()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, mode);
        QFETCH(int, modeIndex);
        QCOMPARE(TaskPlayout::playingTitle(name), title);
        QCOMPARE(TaskPlayout::playModeIndex(mode).value_or(-1), modeIndex);
        Station s;
        // Needs no loaded task. For an unknown mode the expected list is empty, so the player
        // keeps the mode it had.
        s.taskClock.subPlayMode(mode);
        QCOMPARE(s.target.calls,
                 modeIndex < 0 ? QStringList() : QStringList{QStringLiteral("setPlayMode:%1").arg(modeIndex)});
    }

    // One sign is enough to count as busy. The rows try none, each sign alone and all three
    // together.
    void speechBusyTest_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("afterSpeech");
        QTest::addColumn<bool>("background");
        QTest::addColumn<bool>("busy");
        QTest::newRow("idle") << false << false << false << false;
        QTest::newRow("speaking") << true << false << false << true;
        QTest::newRow("after-speech timer") << false << true << false << true;
        QTest::newRow("background music") << false << false << true << true;
        QTest::newRow("all") << true << true << true << true;
    }
    void speechBusyTest()
    {
        QFETCH(bool, stop);
        QFETCH(bool, afterSpeech);
        QFETCH(bool, background);
        QFETCH(bool, busy);
        Station s;
        s.speech.stop = stop;
        s.speech.afterSpeech = afterSpeech;
        s.speech.background = background;
        QCOMPARE(speechBusy(s.speech), busy);

        // While a speech runs the task's own volume is kept for after it,
        // whatever 个性音量 says, and nothing fades.
        s.options.personal = false;
        // The task carries volume 80 while the general volume is 50. With personal off, an idle
        // start uses 50, so a kept value of 80 shows that the busy path took the task's own volume
        // in spite of the option.
        s.writeTasks({{QStringLiteral("早操"), QStringLiteral("08:00:00"), QStringLiteral("08:10:00")}});
        s.load();
        s.taskClock.start();
        s.tickAt(QTime(8, 0, 0));
        QStringList expected = plainStart(QStringLiteral("早操"));
        if (!busy)
            expected.append(QStringLiteral("startFadeIn:50/50"));
        // Compares from stopPlayer on, which leaves out calls made ahead of it, such as showing
        // the window, that plainStart does not list.
        QCOMPARE(sorted(s.target.callsFrom(QStringLiteral("stopPlayer"))), sorted(expected));
        QCOMPARE(s.target.music.afterSpeech(), busy ? 80 : 50);
        // 50 in every row: a busy start keeps 80 for later and must not let it reach the fade's
        // target.
        QCOMPARE(s.target.music.fadeTarget(), 50);
    }

    // Each row gives only the calls in which the endings differ; those common to all three stand
    // in the test. The title is emptied in the first two rows and replaced by the advert's text in
    // the third.
    void endSequence_data()
    {
        QTest::addColumn<bool>("pictureShow");
        QTest::addColumn<bool>("screenSaver");
        QTest::addColumn<QStringList>("tail");
        QTest::newRow("play window hidden again")
            << false << false
            << QStringList{QStringLiteral("setTitleText:"), QStringLiteral("hidePlayWindowAndOverlay")};
        QTest::newRow("screen-saver mode keeps the window")
            << false << true << QStringList{QStringLiteral("setTitleText:")};
        QTest::newRow("back to the picture show")
            << true << false
            << QStringList{QStringLiteral("reloadPictureShow"), QStringLiteral("startPictureShow:music"),
                           QStringLiteral("setTitleText:正在播放媒体广告")};
    }
    void endSequence()
    {
        QFETCH(bool, pictureShow);
        QFETCH(bool, screenSaver);
        QFETCH(QStringList, tail);
        Station s;
        s.options.pictureShow = pictureShow;
        s.options.screenSaver = screenSaver;
        // Begins with a window that is already up. The first row expects a call that hides it, and
        // the other two expect none.
        s.target.playWindowShown = true;
        s.writeTasks({{QStringLiteral("早操"), QStringLiteral("08:00:00"), QStringLiteral("08:00:10")}});
        s.load();
        s.taskClock.start();
        // The fade-out is due at 08:00:10 less 6 s, that is 08:00:04. These ticks cover 08:00:00
        // to 08:00:03 and must not bring it early.
        for (int second = 0; second <= 3; ++second)
            s.tickAt(QTime(8, 0, second));
        QCOMPARE(s.target.count(QStringLiteral("startFadeOut")), 0);
        s.tickAt(QTime(8, 0, 4));
        QCOMPARE(s.target.count(QStringLiteral("startFadeOut")), 1);
        // The end time itself still belongs to the task: no second fade-out, no stop, and
        // taskEndTime() still set. The end follows with the next second.
        s.tickAt(QTime(8, 0, 10));
        QCOMPARE(s.target.count(QStringLiteral("startFadeOut")), 1);
        QCOMPARE(s.target.count(QStringLiteral("stopPlayer")), 1); // the start's only
        QCOMPARE(s.taskClock.taskEndTime(), QStringLiteral("08:00:10"));

        s.tickAt(QTime(8, 0, 11));
        // setVolume:50 brings back the general volume after the fade. setTaskPictures: with
        // nothing behind it drops the task's pictures, and setPictureShowSaveEnabled:1 undoes the
        // 0 that a start with pictures sets.
        const QStringList expected = QStringList{QStringLiteral("clearPlayingRow"),
                                                 QStringLiteral("setVolume:50"),
                                                 QStringLiteral("clearTaskNameBox"),
                                                 QStringLiteral("emptyPlayList"),
                                                 QStringLiteral("stopPlayer"),
                                                 QStringLiteral("setPictureShowSaveEnabled:1"),
                                                 QStringLiteral("clearPlayWindowPicture"),
                                                 QStringLiteral("setTaskPictures:"),
                                                 QStringLiteral("stopPictureSlides")} +
                                     tail;
        QCOMPARE(sorted(s.target.callsFrom(QStringLiteral("clearPlayingRow"))), sorted(expected));
        // The task's slides stop before the advert's show starts again from its reloaded lists.
        if (pictureShow)
            QVERIFY(
                cameInOrder(s.target.calls, {QStringLiteral("stopPictureSlides"), QStringLiteral("reloadPictureShow"),
                                             QStringLiteral("startPictureShow:music")}));
        QVERIFY(s.taskClock.taskEndTime().isEmpty());
        QVERIFY(s.logged(QStringLiteral("定时任务结束：早操")));
    }

    void twoTasksInOneSecondLeaveTheLastPlaying()
    {
        Station s;
        // Both are due in the same second and start in file order, so 乙 takes over from 甲. Its end
        // time and volume, 08:03:00 and 60, are the ones left standing.
        s.writeTasks(
            {{QStringLiteral("甲"), QStringLiteral("08:00:00"), QStringLiteral("08:05:00")},
             {QStringLiteral("乙"), QStringLiteral("08:00:00"), QStringLiteral("08:03:00"), QStringLiteral("60")}});
        s.load();
        s.taskClock.start();
        s.tickAt(QTime(8, 0, 0, 500));
        const QStringList titles = s.target.calls.filter(QStringLiteral("setTitleText"));
        QCOMPARE(titles, (QStringList{QStringLiteral("setTitleText:正在播放：甲"),
                                      QStringLiteral("setTitleText:正在播放：乙")}));
        QCOMPARE(s.target.calls.filter(QStringLiteral("markPlayingRow")),
                 (QStringList{QStringLiteral("markPlayingRow:1"), QStringLiteral("markPlayingRow:2")}));
        QCOMPARE(s.taskClock.taskEndTime(), QStringLiteral("08:03:00"));
        QCOMPARE(s.target.music.fadeTarget(), 60);

        // Goes on to 08:05:20, past the end time of 甲 as well. One fade-out and one return to
        // volume 50 are expected, both from 乙 at 08:02:54 and 08:03:01; the replaced task must not
        // end a second time at 08:05:01.
        for (int second = 1; second <= 320; ++second)
            s.tickAt(QTime(8, 0, 0).addSecs(second));
        QCOMPARE(s.target.count(QStringLiteral("setVolume:50")), 1);
        QCOMPARE(s.target.count(QStringLiteral("startFadeOut")), 1);
    }

    // cause picks the setting that the test changes: 0 the weekday, 1 the date, 2 the working
    // period. In the first two rows a timed shutdown is merely shown on the panel; in the third it
    // begins at once, and the panel tells of the countdown.
    void dayGateStopsTheDay_data()
    {
        QTest::addColumn<int>("cause");
        QTest::addColumn<bool>("shutdownAtOnce");
        QTest::addColumn<QString>("logText");
        QTest::addColumn<QStringList>("shutdownCalls");
        const QStringList timedShutdownPanel{QStringLiteral("setShutdownStatus:关机 21:30")};
        QTest::newRow("no-play weekday") << 0 << false << QStringLiteral("今天是停播的星期") << timedShutdownPanel;
        QTest::newRow("no-play date") << 1 << false << QStringLiteral("今天是停播日期") << timedShutdownPanel;
        QTest::newRow("working period over, shut down")
            << 2 << true << QStringLiteral("工作时段已结束")
            << QStringList{QStringLiteral("setShutdownStatus:正关机倒计时")};
    }
    void dayGateStopsTheDay()
    {
        QFETCH(int, cause);
        QFETCH(bool, shutdownAtOnce);
        QFETCH(QString, logText);
        QFETCH(QStringList, shutdownCalls);
        Station s;
        s.writeTasks({{QStringLiteral("早操"), QStringLiteral("07:59:59"), QStringLiteral("09:00:00")}});
        s.load();
        s.taskClock.start();
        s.tickAt(QTime(7, 59, 59, 100)); // the task runs
        QCOMPARE(s.taskClock.taskEndTime(), QStringLiteral("09:00:00"));
        // Drops the start's calls, so what is compared below comes from the gate alone.
        s.target.calls.clear();
        // Set in every row, yet 21:30 reaches the panel only where the stopped day does not shut
        // down at once.
        s.options.gate.timedShutdown = true;
        s.options.gate.shutdownTime = QTime(21, 30);
        s.options.gate.shutdownOnStoppedDay = shutdownAtOnce;
        // Changed after the task has started, so the gate has a running task to stop. The period
        // of case 2 lasts from 06:00 to 07:00 in seconds of the day, and the clock stands at
        // 07:59:59, behind it.
        if (cause == 0)
            s.options.gate.noPlayWeekdays[0] = true;
        else if (cause == 1)
            s.options.gate.noPlayDates = {QStringLiteral("2026-05-03"), QStringLiteral("2026-05-04")};
        else
            s.options.period = {true, 6 * 3600, 7 * 3600};

        // Called directly, without a tick. The gate must stop the running clock by itself, which
        // the checks of isRunning() and taskEndTime() confirm.
        s.gate.noPlayTime();
        QStringList expected{QStringLiteral("hidePlayWindowAndOverlay"),
                             QStringLiteral("emptyPlayList"),
                             QStringLiteral("stopPlayer"),
                             QStringLiteral("stopNextTaskTimer"),
                             QStringLiteral("stopPictureSlides"),
                             QStringLiteral("clearPlayingRow"),
                             QStringLiteral("setTaskStatus:不在工作时段内")};
        expected += shutdownCalls;
        expected += {QStringLiteral("clearSpeechWaitingList:不在工作时段内"), QStringLiteral("stopSpeechChecker"),
                     QStringLiteral("repaintSpeechGrids")};
        if (shutdownAtOnce)
            expected += QStringLiteral("startShutdownCountdown");
        QCOMPARE(sorted(s.target.calls), sorted(expected));
        // The countdown asks its question last, with the day already stopped.
        QCOMPARE(s.target.calls.last(), expected.last());
        QVERIFY(!s.taskClock.isRunning());
        QVERIFY(s.taskClock.taskEndTime().isEmpty());
        QVERIFY(s.logged(logText));
    }

    void dayGateStartsTheDayAndTheStartDelayBringsThePictureShow()
    {
        Station s;
        // Holds the advert's own picture mode. Its 1 must come back as setPictureOrder:1 once the
        // show starts after the delay.
        s.folder.writeBytes(QStringLiteral("【IMAGE】.ini"),
                            TextCodec::encode(QStringLiteral("[设置]\r\n图片播放模式=1\r\n")));
        s.options.pictureShow = true;
        // The period runs from 08:30 to 17:00, while the clock still stands at 07:59:58. The first
        // half of the test is therefore before working time, and the jump to 09:00 leads into it.
        s.options.period = {true, 8 * 3600 + 30 * 60, 17 * 3600};
        s.options.gate.startDelaySeconds = 3;

        s.gate.noPlayTime();
        // Ahead of the period the gate starts the clock and the delay but pauses show and player
        // and puts speech away. The call at 09:00 below brings the speech checker and list
        // instead.
        QCOMPARE(sorted(s.target.calls),
                 sorted({QStringLiteral("startNextTaskTimer"), QStringLiteral("showStartDelaySplash"),
                         QStringLiteral("pausePictureShow"), QStringLiteral("pauseMainPlayer"),
                         QStringLiteral("setPlayMode:0"), QStringLiteral("resetMainVolume:50"),
                         QStringLiteral("hideSpeechWindow")}));
        QVERIFY(s.taskClock.isRunning());
        QVERIFY(s.gate.startDelayRunning());

        // Before the period the delay brings the window up without the show.
        s.target.calls.clear();
        s.gate.tmrFreeTask_Timer();
        QCOMPARE(sorted(s.target.calls),
                 sorted({QStringLiteral("resetPlayWindowPlace"), QStringLiteral("lockWindowMenu"),
                         QStringLiteral("showPlayWindowAndOverlay")}));
        QVERIFY(!s.gate.startDelayRunning());

        s.clock.set(QDateTime(monday, QTime(9, 0)));
        s.target.calls.clear();
        s.gate.noPlayTime();
        QCOMPARE(sorted(s.target.calls),
                 sorted({QStringLiteral("startNextTaskTimer"), QStringLiteral("showStartDelaySplash"),
                         QStringLiteral("startSpeechChecker"), QStringLiteral("rebuildSpeechList")}));
        s.target.calls.clear();
        s.gate.tmrFreeTask_Timer();
        // mid(3) skips the three window calls already checked for the first delay. The rest is
        // what working time adds, and showPlayWindowAndOverlay comes a second time among it.
        QCOMPARE(sorted(s.target.calls.mid(3)),
                 sorted({QStringLiteral("showPlayWindow"), QStringLiteral("setPictureOrder:1"),
                         QStringLiteral("setPlayMode:0"), QStringLiteral("startPictureShow:music"),
                         QStringLiteral("showPlayWindowAndOverlay"), QStringLiteral("setTitleText:正在播放媒体广告")}));
        // The show starts with the advert's picture order and play mode in place.
        QVERIFY(cameInOrder(s.target.calls,
                            {QStringLiteral("setPictureOrder:1"), QStringLiteral("startPictureShow:music")}));
        QVERIFY(
            cameInOrder(s.target.calls, {QStringLiteral("setPlayMode:0"), QStringLiteral("startPictureShow:music")}));

        // Never over a running task.
        s.writeTasks({{QStringLiteral("课间"), QStringLiteral("09:00:01"), QStringLiteral("09:30:00")}});
        s.load();
        s.tickAt(QTime(9, 0, 1));
        QCOMPARE(s.taskClock.taskEndTime(), QStringLiteral("09:30:00"));
        s.target.calls.clear();
        s.gate.tmrFreeTask_Timer();
        // The three window calls alone: with taskEndTime() set, the delay must not start the show.
        QCOMPARE(s.target.calls.size(), 3);
    }

    void clockStartsThePictureShowAndStopsTheDayWithThePeriod()
    {
        Station s;
        s.options.pictureShow = true;
        s.options.period = {true, 8 * 3600, 8 * 3600 + 10};
        // No task file has been written, and load() still has to succeed. What follows comes from
        // the period alone, 08:00:00 to 08:00:10.
        s.load();
        s.taskClock.start();
        s.tickAt(QTime(8, 0, 0, 200));
        QCOMPARE(s.target.count(QStringLiteral("showPlayWindow")), 1);
        QCOMPARE(s.target.count(QStringLiteral("startPictureShow:music")), 1);
        // The period's last second, 08:00:10, still belongs to it. The day stops with the tick at
        // 08:00:11.
        for (int second = 1; second <= 10; ++second)
            s.tickAt(QTime(8, 0, second));
        QVERIFY(s.taskClock.isRunning());
        s.tickAt(QTime(8, 0, 11));
        QVERIFY(!s.taskClock.isRunning());
        QCOMPARE(s.target.count(QStringLiteral("repaintSpeechGrids")), 1); // the day gate's stop
        // After the stop a tick must add no call at all, not even a second stop of the day.
        const qsizetype calls = s.target.calls.size();
        s.tickAt(QTime(8, 0, 12));
        QCOMPARE(s.target.calls.size(), calls);
    }

    void newDayRenewsTheRecordsAndCatchesUpItsFirstSeconds()
    {
        Station s(QDateTime(monday, QTime(23, 59, 58, 500)));
        s.writeTasks({{QStringLiteral("零点"), QStringLiteral("00:00:01"), QStringLiteral("00:00:30")}});
        s.load();
        s.taskClock.start();
        s.tickAt(QTime(23, 59, 59, 100));
        QVERIFY(s.target.calls.isEmpty());
        // Two seconds of the new day have begun and 00:00:01 had no tick of its own. The clock has
        // to renew the records first and then catch up the start from them; with the old day's
        // records the task could be lost or start twice.
        s.tickAt(QTime(0, 0, 2, 100), monday.addDays(1));
        QCOMPARE(s.schedule.today().date, monday.addDays(1));
        // The day gate renews the day before the new day's first task starts.
        QVERIFY(cameInOrder(s.target.calls,
                            {QStringLiteral("startNextTaskTimer"), QStringLiteral("setTitleText:正在播放：零点")}));
        QCOMPARE(s.target.count(QStringLiteral("setTitleText:正在播放：零点")), 1);
        QCOMPARE(s.taskClock.taskEndTime(), QStringLiteral("00:00:30"));
    }

    void irregularTicksStartAndEndEachTaskOnce()
    {
        Station s;
        s.writeTasks({{QStringLiteral("一"), QStringLiteral("08:00:05"), QStringLiteral("08:00:20")},
                      {QStringLiteral("二"), QStringLiteral("08:00:30"), QStringLiteral("08:00:38")},
                      {QStringLiteral("三"), QStringLiteral("08:00:45"), QStringLiteral("08:01:00")}});
        s.load();
        s.taskClock.start();
        // Late, early and doubled ticks, as a busy event loop delivers them.
        const QList<int> stepsMs{1000, 1000, 2600, 300, 700, 1900, 40, 960, 4100, 1000, 1200, 800, 2000, 10, 990};
        // Begins at 07:59:58.5. One round of the steps takes 18.6 s, so the list is used about
        // four times before 08:01:10. The longest step, 4.1 s, jumps over whole seconds, while
        // those of 10 and 40 ms mostly tick twice in one.
        QDateTime now = s.clock.now();
        const QDateTime end(monday, QTime(8, 1, 10));
        for (int i = 0; now < end; ++i) {
            now = now.addMSecs(stepsMs.at(i % stepsMs.size()));
            s.clock.set(now);
            s.taskClock.timCheck_Timer();
        }
        for (const QString &name : {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")}) {
            QCOMPARE(s.target.count(QStringLiteral("setTitleText:正在播放：") + name), 1);
            // Counts whole endings of log lines, since each task must be logged as ended once. The
            // comparison gives true or false, which adds 1 or 0.
            int ends = 0;
            for (const QString &line : s.messages.lines())
                ends += line.endsWith(QStringLiteral("定时任务结束：") + name);
            QCOMPARE(ends, 1);
        }
        // One for each task, due at 08:00:14, 08:00:32 and 08:00:54. The three setVolume:50 come
        // from the three ends.
        QCOMPARE(s.target.count(QStringLiteral("startFadeOut")), 3);
        QCOMPARE(s.target.count(QStringLiteral("setVolume:50")), 3);
        QVERIFY(s.taskClock.taskEndTime().isEmpty());
    }
};

// No window is opened here, so an application without GUI will do; its event loop is still needed
// by QTRY_VERIFY and qWait. The moc file must be included below because the Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(TaskClockTest)
#include "taskclock_test.moc"
