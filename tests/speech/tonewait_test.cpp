/*
 * Tests the wait that plays a tone and reports its end through the finished signal, without
 * blocking the caller. A wait ends once, by a state of the player or by the deadline; a cancelled
 * one ends without the signal. The tests drive the fake player and clock and call checkDeadline
 * themselves, so no real time has to pass.
 */
#include "speech/tonewait.h"

#include "fakes/fakemonotonicclock.h"
#include "fakes/fakeplayer.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// A tone wait on a fake player and clock, begun on "/station/TONE.wav".
struct StartedWait {
    // A state other than Undefined is driven before start, to imitate a player that already
    // reports it when the wait begins. Starting in the constructor body means the spy is already
    // listening.
    explicit StartedWait(int playerState = MediaPlayer::Undefined)
    {
        if (playerState != MediaPlayer::Undefined)
            player.drivePlayState(playerState);
        wait.start(QStringLiteral("/station/TONE.wav"), 70);
    }
    FakePlayer player;
    FakeMonotonicClock clock;
    ToneWait wait{player, clock};
    QSignalSpy finished{&wait, &ToneWait::finished};
};
} // namespace

class ToneWaitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void playsTheToneAndReturnsAtOnce()
    {
        StartedWait s;
        // The volume has to come before the address: there is no separate play call, so setting
        // the address is what starts the tone.
        QCOMPARE(s.player.calls, QStringList({QStringLiteral("volume:70"), QStringLiteral("url:/station/TONE.wav")}));
        QVERIFY(s.wait.isWaiting());
        QCOMPARE(s.finished.count(), 0);
    }

    void endsWhenTheToneStopsOrCannotBePlayed_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("tone ended") << int(MediaPlayer::Stopped);
        QTest::newRow("tone could not be opened") << int(MediaPlayer::Ready);
        QTest::newRow("tone closed") << int(MediaPlayer::Undefined);
    }
    void endsWhenTheToneStopsOrCannotBePlayed()
    {
        QFETCH(int, state);
        StartedWait s;
        // Loading, playing and pausing are stages of a tone still under way and must not end the
        // wait.
        s.player.drivePlayState(MediaPlayer::Transitioning);
        s.player.drivePlayState(MediaPlayer::Playing);
        s.player.drivePlayState(MediaPlayer::Paused);
        QCOMPARE(s.finished.count(), 0);
        s.player.drivePlayState(state);
        QCOMPARE(s.finished.count(), 1);
        QVERIFY(!s.wait.isWaiting());
        // Later states of the player belong to whatever it plays next.
        s.player.drivePlayState(MediaPlayer::Stopped);
        s.wait.checkDeadline();
        QCOMPARE(s.finished.count(), 1);
    }

    void endsAtTheDeadlineOfALongTone()
    {
        StartedWait s;
        s.player.drivePlayState(MediaPlayer::Playing);
        // A timer that fires early re-arms for the rest.
        s.clock.advanceMs(ToneWait::limitMs - 1);
        s.wait.checkDeadline();
        QCOMPARE(s.finished.count(), 0);
        s.clock.advanceMs(1);
        s.wait.checkDeadline();
        QCOMPARE(s.finished.count(), 1);
        QVERIFY(!s.wait.isWaiting());
    }

    void aToneRefusedAtOnceEndsTheWaitAfterTheCallReturns()
    {
        StartedWait s(MediaPlayer::Ready);
        // The signal is not sent from inside start but arrives through the event loop, so the
        // caller can finish its own work first. The spy's wait runs that loop for at most a
        // second.
        QCOMPARE(s.finished.count(), 0);
        QVERIFY(s.finished.wait(1000));
        QCOMPARE(s.finished.count(), 1);
    }

    void aCancelledWaitNeverFinishes()
    {
        StartedWait s;
        s.wait.cancel();
        QVERIFY(!s.wait.isWaiting());
        s.player.drivePlayState(MediaPlayer::Stopped);
        // Neither the tone's end nor the passed deadline may revive a cancelled wait.
        s.clock.advanceMs(ToneWait::limitMs);
        s.wait.checkDeadline();
        QCOMPARE(s.finished.count(), 0);
    }
};

QTEST_GUILESS_MAIN(ToneWaitTest)
#include "tonewait_test.moc"
