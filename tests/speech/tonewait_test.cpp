#include "speech/tonewait.h"

#include "fakes/fakemonotonicclock.h"
#include "fakes/fakeplayer.h"

#include <QSignalSpy>
#include <QTest>

class ToneWaitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void playsTheToneAndReturnsAtOnce()
    {
        FakePlayer player;
        FakeMonotonicClock clock;
        ToneWait wait(player, clock);
        QSignalSpy finished(&wait, &ToneWait::finished);
        wait.start(QStringLiteral("/station/TONE.wav"), 70);
        QCOMPARE(player.calls, QStringList({QStringLiteral("volume:70"), QStringLiteral("url:/station/TONE.wav")}));
        QVERIFY(wait.isWaiting());
        QCOMPARE(finished.count(), 0);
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
        FakePlayer player;
        FakeMonotonicClock clock;
        ToneWait wait(player, clock);
        QSignalSpy finished(&wait, &ToneWait::finished);
        wait.start(QStringLiteral("/station/TONE.wav"), 50);
        player.drivePlayState(MediaPlayer::Transitioning);
        player.drivePlayState(MediaPlayer::Playing);
        player.drivePlayState(MediaPlayer::Paused);
        QCOMPARE(finished.count(), 0);
        player.drivePlayState(state);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!wait.isWaiting());
        // Later states of the player belong to whatever it plays next.
        player.drivePlayState(MediaPlayer::Stopped);
        wait.checkDeadline();
        QCOMPARE(finished.count(), 1);
    }

    void endsAtTheDeadlineOfALongTone()
    {
        FakePlayer player;
        FakeMonotonicClock clock;
        ToneWait wait(player, clock);
        QSignalSpy finished(&wait, &ToneWait::finished);
        wait.start(QStringLiteral("/station/TONE.wav"), 50);
        player.drivePlayState(MediaPlayer::Playing);
        // A timer that fires early re-arms for the rest.
        clock.advanceMs(ToneWait::limitMs - 1);
        wait.checkDeadline();
        QCOMPARE(finished.count(), 0);
        clock.advanceMs(1);
        wait.checkDeadline();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!wait.isWaiting());
    }

    void aToneRefusedAtOnceEndsTheWaitAfterTheCallReturns()
    {
        FakePlayer player;
        player.drivePlayState(MediaPlayer::Ready);
        FakeMonotonicClock clock;
        ToneWait wait(player, clock);
        QSignalSpy finished(&wait, &ToneWait::finished);
        wait.start(QStringLiteral("/station/missing.wav"), 50);
        QCOMPARE(finished.count(), 0);
        QVERIFY(finished.wait(1000));
        QCOMPARE(finished.count(), 1);
    }

    void aCancelledWaitNeverFinishes()
    {
        FakePlayer player;
        FakeMonotonicClock clock;
        ToneWait wait(player, clock);
        QSignalSpy finished(&wait, &ToneWait::finished);
        wait.start(QStringLiteral("/station/TONE.wav"), 50);
        wait.cancel();
        QVERIFY(!wait.isWaiting());
        player.drivePlayState(MediaPlayer::Stopped);
        clock.advanceMs(ToneWait::limitMs);
        wait.checkDeadline();
        QCOMPARE(finished.count(), 0);
    }
};

QTEST_GUILESS_MAIN(ToneWaitTest)
#include "tonewait_test.moc"
