/*
 * Drives the loop speech scheduler tick by tick with fake clocks and a recording target, then
 * reads back what was spoken. The Loop fixture joins these parts and a song counter around one
 * list of today's rows, and small helpers make the controls passed with a tick. Time reaches the
 * scheduler on two paths: the wall time given with the tick places it among the rows, and the
 * monotonic clock measures the delay loop. Delay tests move both together, while song tests hold
 * the wall time still.
 */
#include "speechtasks/loopspeechscheduler.h"

#include "common/songssincespeech.h"
#include "fakes/fakemonotonicclock.h"
#include "fakes/fakescheduletarget.h"
#include "fakes/speechtaskfixtures.h"

#include <QTest>

using State = WaitingRow::State;
using Controls = LoopSpeechScheduler::Controls;

namespace {
QDateTime at(const QString &time)
{
    return QDateTime(QDate(2026, 12, 19), QTime::fromString(time, QStringLiteral("HH:mm:ss")));
}

// Today's list of one-off rows at the given times, built at 08:00.
struct Loop {
    explicit Loop(const QStringList &times)
    {
        QList<SpeechTask> tasks;
        for (const QString &time : times)
            tasks.append(SpeechTaskFixtures::task(time, time, QStringLiteral("0"), time, int(tasks.size()) + 1));
        // The target and scheduler are already built on list when this body runs, so the rows are
        // assigned into that same object. At 08:00 the times used in the tests are still ahead, so
        // the rows start out waiting.
        list = TodaySpeechList::build(tasks, SpeechTaskFixtures::saturdayAt(8 * 3600),
                                      [](const QString &) { return QStringLiteral("words"); });
    }
    // The play window has counted `count` songs since the last speech.
    void songsFinished(int count)
    {
        songs.restart();
        for (int i = 0; i < count; ++i)
            songs.songFinished(count);
    }
    // Ticks once a second on both clocks for `seconds`.
    void run(QDateTime &now, int seconds, const Controls &c)
    {
        for (int i = 0; i < seconds; ++i) {
            // Both clocks move before the tick, so the tick finds one whole second gone by. The
            // caller's now moves too, and the next run goes on from there.
            clock.advanceMs(1000);
            now = now.addSecs(1);
            scheduler.tmrNow(now, c);
        }
    }
    TodaySpeechList list;
    FakeScheduleTarget target{list};
    FakeMonotonicClock clock;
    SongsSinceSpeech songs;
    LoopSpeechScheduler scheduler{list, target, clock, songs};
};

Controls delayLoop(int seconds, bool busy = false)
{
    Controls c;
    c.mode = LoopSpeechScheduler::DelayLoop;
    c.speechOn = true;
    c.seconds = seconds;
    c.busy = busy;
    return c;
}

Controls musicLoop(int songs, bool changeSong, bool busy = false)
{
    Controls c;
    c.mode = LoopSpeechScheduler::MusicLoop;
    c.speechOn = true;
    c.songs = songs;
    c.changeSong = changeSong;
    c.busy = busy;
    return c;
}
} // namespace

class LoopSpeechSchedulerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void delayLoopCountsSpeechFreeTimeOnTheMonotonicClock()
    {
        Loop l({QStringLiteral("10:00:00"), QStringLiteral("11:00:00")});
        QDateTime now = at(QStringLiteral("09:00:00"));
        l.run(now, 120, delayLoop(300));
        l.run(now, 60, delayLoop(300, true)); // a speech: not counted
        // The first idle tick after a speech adds nothing: 120 s were counted before it, the 60
        // busy ticks are left out, and the total still reads 120.
        l.run(now, 1, delayLoop(300));
        QCOMPARE(l.scheduler.delayLoopSeconds(), 120);
        // The window stalls: one late tick carries the time it stood.
        l.clock.advanceMs(150000);
        now = now.addSecs(150);
        // 120 + 150 gives 270, 29 more ticks give 299, and the next one reaches 300 and speaks.
        // Counting ticks instead of elapsed time would give 121 here.
        l.scheduler.loopTTS(now, delayLoop(300));
        l.run(now, 29, delayLoop(300));
        QVERIFY(l.target.spoken.isEmpty());
        l.run(now, 1, delayLoop(300));
        QCOMPARE(l.target.spoken, QStringList({QStringLiteral("10:00:00@10:00:00")}));
        QCOMPARE(l.scheduler.delayLoopSeconds(), 0);

        // The hourly time starts the count again.
        l.run(now, 200, delayLoop(300));
        // The 200 s gathered so far are dropped, so a full 300 must pass again: 299 bring no
        // second speech, one more does.
        l.scheduler.resetDelayLoop();
        l.run(now, 299, delayLoop(300));
        QCOMPARE(l.target.spoken.size(), 1);
        l.run(now, 1, delayLoop(300));
        QCOMPARE(l.target.spoken.size(), 2);
    }

    void musicLoopSpeaksAfterTheNthSong()
    {
        Loop l({QStringLiteral("10:00:00"), QStringLiteral("11:00:00")});
        const QDateTime now = at(QStringLiteral("09:00:00"));
        l.songsFinished(2);
        l.scheduler.loopTTS(now, musicLoop(3, false));
        QVERIFY(l.target.spoken.isEmpty());
        l.songsFinished(3);
        l.scheduler.loopTTS(now, musicLoop(3, false));
        QCOMPARE(l.target.spoken.size(), 1);
        QCOMPARE(l.songs.count(), 0);

        // Songs finished while a speech is busy bring the counter back to N - 1.
        l.songsFinished(5);
        // Four ticks during a speech take 5 down to 2, one short of the 3 that would speak, so
        // songs that ended under the speech don't set off another right after it.
        l.scheduler.loopTTS(now, musicLoop(3, false, true));
        l.scheduler.loopTTS(now, musicLoop(3, false, true));
        l.scheduler.loopTTS(now, musicLoop(3, false, true));
        l.scheduler.loopTTS(now, musicLoop(3, false, true));
        QCOMPARE(l.songs.count(), 2);
        QCOMPARE(l.target.spoken.size(), 1);
    }

    void changeSongMovesThePlayListOnOnceNothingIsBusy()
    {
        Loop l({QStringLiteral("10:00:00")});
        const QDateTime now = at(QStringLiteral("09:00:00"));
        l.songsFinished(3);
        l.scheduler.loopTTS(now, musicLoop(3, true));
        // With changeSong the counter goes to -1 instead of 0, the mark of a song change still
        // owed. The busy tick leaves the play list alone; the next idle one moves it on and sets
        // 0.
        QCOMPARE(l.songs.count(), -1);
        l.scheduler.loopTTS(now, musicLoop(3, true, true));
        QCOMPARE(l.target.nextSongs, 0);
        l.scheduler.loopTTS(now, musicLoop(3, true));
        QCOMPARE(l.target.nextSongs, 1);
        QCOMPARE(l.songs.count(), 0);
    }

    void speaksTheRowsStillAheadAndStartsOverAfterTheLast()
    {
        Loop l({QStringLiteral("09:00:00"), QStringLiteral("10:00:00"), QStringLiteral("11:00:00")});
        const QDateTime now = at(QStringLiteral("09:30:00"));
        // At 09:30 the 09:00 row is past, so the three rounds speak 10:00, 11:00 and 10:00 again.
        // Starting over puts 11:00 back to waiting, hence the one row still to come.
        for (int i = 0; i < 3; ++i) {
            l.songsFinished(3);
            l.scheduler.loopTTS(now, musicLoop(3, false));
        }
        QCOMPARE(l.target.spoken, QStringList({QStringLiteral("10:00:00@10:00:00"), QStringLiteral("11:00:00@11:00:00"),
                                               QStringLiteral("10:00:00@10:00:00")}));
        QCOMPARE(l.target.stateOf(QStringLiteral("09:00:00"), QStringLiteral("09:00:00")), State::Expired);
        QCOMPARE(l.target.stateOf(QStringLiteral("11:00:00"), QStringLiteral("11:00:00")), State::Waiting);
        QCOMPARE(l.target.panel, QStringLiteral("播音任务:10:00:00"));
        QCOMPARE(l.target.waitingStatus, QStringLiteral("（待播任务:1条）"));
    }

    void aRowWithNothingToSpeakEndsAndTheNextRowSpeaks()
    {
        Loop l({QStringLiteral("10:00:00"), QStringLiteral("11:00:00"), QStringLiteral("12:00:00")});
        l.target.answers.insert(QStringLiteral("10:00:00"), SpeechScheduleTarget::Start::Unspeakable);
        l.songsFinished(3);
        // One tick does it all: 10:00 can't be spoken, so it expires with one log line, and the
        // search goes on to 11:00 in the same call.
        l.scheduler.loopTTS(at(QStringLiteral("09:00:00")), musicLoop(3, false));
        QCOMPARE(l.target.stateOf(QStringLiteral("10:00:00"), QStringLiteral("10:00:00")), State::Expired);
        QCOMPARE(l.target.spoken, QStringList({QStringLiteral("11:00:00@11:00:00")}));
        QCOMPARE(l.target.logLines.size(), 1);
    }

    void timedModeOrSpeechOffLeavesEverythingAlone()
    {
        Loop l({QStringLiteral("10:00:00")});
        QDateTime now = at(QStringLiteral("09:00:00"));
        // Ten seconds fit well within the 20 ticks of each run, so a delay loop left active would
        // have spoken.
        Controls timed = delayLoop(10);
        timed.mode = LoopSpeechScheduler::Timed;
        Controls off = delayLoop(10);
        off.speechOn = false;
        l.songsFinished(7);
        l.run(now, 20, timed);
        l.run(now, 20, off);
        QVERIFY(l.target.spoken.isEmpty());
        QCOMPARE(l.scheduler.delayLoopSeconds(), 0);
        QCOMPARE(l.songs.count(), 7);
    }

    void everyFortiethTickNamesTheNextSpeech()
    {
        Loop l({QStringLiteral("09:00:10"), QStringLiteral("09:30:00")});
        QDateTime now = at(QStringLiteral("09:00:00"));
        Controls timed = delayLoop(10);
        timed.mode = LoopSpeechScheduler::Timed;
        // The 40th tick falls at 09:00:40, when 09:00:10 has gone by, so the panel names 09:30.
        l.run(now, 39, timed);
        QVERIFY(l.target.panel.isEmpty());
        l.run(now, 1, timed);
        QCOMPARE(l.target.panel, QStringLiteral("稍后播音任务 09:30,09:30:00"));
        QCOMPARE(l.scheduler.laterSpeechText(at(QStringLiteral("09:00:05")), false),
                 std::optional<QString>(QStringLiteral("稍后播音任务 09:00,09:00:10")));
        QCOMPARE(l.scheduler.laterSpeechText(at(QStringLiteral("09:40:00")), false), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(LoopSpeechSchedulerTest)
#include "loopspeechscheduler_test.moc"
