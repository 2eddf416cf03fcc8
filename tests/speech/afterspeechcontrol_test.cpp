/*
 * Steps the control through what follows a spoken text: repeat it, hand over to a due row, or
 * raise the music to its saved volume and go idle. No real time passes; a test ends the voice,
 * calls the check tick and then takes the ramp step by step. Cycle holds the shared state,
 * FakeTarget records the effects, and speechStarted must be reported after each new speaking, as
 * the fake voice does not do so itself.
 */
#include "speech/afterspeechcontrol.h"

#include "common/musiclevel.h"
#include "common/speechbusystate.h"
#include "common/songssincespeech.h"
#include "speech/afterspeechtarget.h"

#include <QStringList>
#include <QTest>

namespace {
using State = AfterSpeechControl::State;

// The windows around the control: a voice that speaks until the test says
// it has finished, and the main player's volume as a record of calls.
struct FakeTarget final : AfterSpeechTarget {
    bool speaking() const override { return voiceBusy; }
    // Makes the voice busy but does not tell the control that speech began; the tests report that
    // with speechStarted.
    void speakAgain() override
    {
        calls.append(QStringLiteral("again"));
        voiceBusy = true;
    }
    void endBackground() override { calls.append(QStringLiteral("end background")); }
    bool dueRowOpen() const override { return dueRow; }
    bool changeSongAfterSpeech() const override { return changeSong; }
    void stopMainPlayer() override { calls.append(QStringLiteral("stop main")); }
    int backgroundVolume() const override { return background; }
    // Kept apart from the other calls, so the many steps of a ramp do not bury the order of the
    // rest.
    void setMainVolume(int volume) override { volumes.append(volume); }
    void setVolumeSlider(int volume) override { calls.append(QStringLiteral("slider:%1").arg(volume)); }
    void clearSpeechStatus() override { calls.append(QStringLiteral("clear status")); }

    bool voiceBusy = false;
    bool dueRow = false;
    bool changeSong = false;
    // The ramp starts from here, so its first step sets 11.
    int background = 10;
    QStringList calls;
    QList<int> volumes;
};

// A cycle begun by a first speaking of a text to be spoken `repeats` times,
// with the main volume saved at 80.
struct Cycle {
    explicit Cycle(int repeats)
    {
        control.setRepeatTotal(repeats);
        level.restoreAfterSpeech(80);
        // Two finished songs give the count a value to keep or lose: it stays 2 after a plain
        // cycle and becomes -1 when the song is changed.
        songs.songFinished(3);
        songs.songFinished(3);
        start();
    }
    void start()
    {
        control.speechStarted();
        target.voiceBusy = true;
    }
    // The voice finishes and the control's next tick comes.
    void finishSpeaking()
    {
        // The voice has to be quiet before the tick, since a tick during speech does nothing.
        target.voiceBusy = false;
        control.tmrMscControl_Timer();
    }
    void rampToEnd()
    {
        // The limit is well above the 70 steps from 10 to 80, so a ramp that never ends fails a
        // check instead of hanging the test.
        for (int i = 0; i < 200 && control.rampTimerOn(); ++i)
            control.rampStep();
    }
    FakeTarget target;
    SpeechBusyState busy;
    MusicLevel level;
    SongsSinceSpeech songs;
    // Built last because it takes the four objects above.
    AfterSpeechControl control{target, busy, level, songs};
};
} // namespace

class AfterSpeechControlTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void repeatsThenRampsBackToTheSavedVolume()
    {
        Cycle c(3);
        QVERIFY(c.busy.busy());
        QVERIFY(!c.control.firstSpeaking());
        c.control.tmrMscControl_Timer(); // still speaking
        QVERIFY(c.target.calls.isEmpty());
        c.finishSpeaking();
        c.control.speechStarted();
        c.finishSpeaking();
        c.control.speechStarted();
        QCOMPARE(c.target.calls, QStringList({QStringLiteral("again"), QStringLiteral("again")}));
        // Three speakings in all: the first one plus two repeats. The total includes the first, so
        // the third finish starts the ramp.
        QCOMPARE(c.control.repeatDone(), 2);

        c.finishSpeaking();
        QCOMPARE(c.control.state(), State::Ramp);
        QVERIFY(c.control.rampTimerOn() && !c.control.checkTimerOn());
        QVERIFY(c.busy.busy()); // the ramp is still part of the cycle
        c.rampToEnd();
        // 70 single steps from 11 to 80, then 80 once more as the final setting when the ramp
        // ends.
        QList<int> expected;
        for (int v = 11; v <= 80; ++v)
            expected.append(v);
        expected.append(80);
        QCOMPARE(c.target.volumes, expected);
        QCOMPARE(c.target.calls.mid(2), QStringList({QStringLiteral("end background"), QStringLiteral("slider:80"),
                                                     QStringLiteral("clear status")}));
        QCOMPARE(c.control.state(), State::Idle);
        QVERIFY(!c.busy.busy());
        QCOMPARE(c.control.repeatDone(), 0);
        QCOMPARE(c.songs.count(), 2);
    }

    void theRampEndsAtAVolumeParkedDuringIt_data()
    {
        QTest::addColumn<int>("parked");
        QTest::addColumn<int>("lastStep");
        // The saved volume rises from 80 to 90 when the ramp stands at 31, so it simply climbs
        // further and ends at 90.
        QTest::newRow("raised") << 90 << 90;
        // After 21 steps the ramp stands at 10 + 21 = 31, already above 20. It goes no higher and
        // the volume drops to 20, which leaves 31 as the highest value.
        QTest::newRow("lowered below the ramp") << 20 << 31;
        QTest::newRow("background at or above the saved volume: set at once") << 5 << 5;
    }
    void theRampEndsAtAVolumeParkedDuringIt()
    {
        QFETCH(int, parked);
        QFETCH(int, lastStep);
        Cycle c(1);
        // For the row with 5 the volume must be saved before the ramp starts, as the case is about
        // a background of 10 that is already above it.
        if (parked < 10)
            c.level.restoreAfterSpeech(parked);
        c.finishSpeaking();
        for (int i = 0; i < 21 && c.control.rampTimerOn(); ++i)
            c.control.rampStep();
        c.level.restoreAfterSpeech(parked);
        c.rampToEnd();
        QCOMPARE(c.control.state(), State::Idle);
        QCOMPARE(c.target.volumes.last(), parked);
        QCOMPARE(c.target.calls.last(2).first(), QStringLiteral("slider:%1").arg(parked));
        // No step overshoots where the ramp ends.
        QCOMPARE(*std::max_element(c.target.volumes.begin(), c.target.volumes.end()), std::max(lastStep, parked));
    }

    void handsOverWithTheMusicLowAndTheNextTextGetsAllItsRepeats()
    {
        Cycle c(1);
        c.target.dueRow = true;
        c.finishSpeaking();
        QCOMPARE(c.control.state(), State::HandOver);
        QVERIFY(c.target.volumes.isEmpty());
        QCOMPARE(c.control.repeatDone(), 1);
        QVERIFY(c.busy.busy() && c.busy.handOverPending() && c.busy.openForHandOver());
        // savesVolume() is false during a hand-over: the music is still low, and saving now would
        // replace the 80 to return to with the background volume.
        QVERIFY(!c.control.firstSpeaking() && !c.control.savesVolume());

        // The dispatcher speaks the due row, a task spoken twice.
        c.target.dueRow = false;
        c.control.setRepeatTotal(2);
        c.start();
        QVERIFY(!c.busy.openForHandOver());
        c.finishSpeaking();
        // One repeat for a text spoken twice shows that counting started afresh; the 1 left from
        // the previous text would have used it up.
        QCOMPARE(c.target.calls.count(QStringLiteral("again")), 1);
        c.control.speechStarted();
        c.finishSpeaking();
        QCOMPARE(c.control.state(), State::Ramp);
        c.rampToEnd();
        QCOMPARE(c.target.volumes.last(), 80);
    }

    // A hand-over waits as long as the row is due. Once the row is gone and no speech has begun,
    // the next tick must start the ramp, or the music would stay low and the cycle busy.
    void aHandOverThatFindsNothingToSpeakBringsTheMusicBack()
    {
        Cycle c(1);
        c.target.dueRow = true;
        c.finishSpeaking();
        c.control.tmrMscControl_Timer(); // the row's speech has not begun yet
        QCOMPARE(c.control.state(), State::HandOver);
        c.target.dueRow = false; // the dispatcher expired it instead
        c.control.tmrMscControl_Timer();
        c.rampToEnd();
        QCOMPARE(c.target.volumes.last(), 80);
        QVERIFY(!c.busy.busy());
        QCOMPARE(c.control.repeatDone(), 0);
    }

    void changesTheSongOnlyWhenTheCycleEnds()
    {
        Cycle c(1);
        c.target.changeSong = true;
        c.target.dueRow = true;
        c.finishSpeaking();
        // Stopping the song at the hand-over would be too early, as another text may follow. It
        // waits for the tick that finds no due row.
        QVERIFY(!c.target.calls.contains(QStringLiteral("stop main")));
        c.target.dueRow = false;
        c.control.tmrMscControl_Timer();
        QVERIFY(c.target.calls.contains(QStringLiteral("stop main")));
        QCOMPARE(c.songs.count(), -1);
    }

    void theSpeakButtonsReleaseEndsTheRepeats()
    {
        Cycle c(3);
        c.finishSpeaking();
        c.control.speechStarted();
        // Released during the second of three speakings: the current one finishes, the third is
        // dropped, and the ramp follows as usual.
        c.control.SpeakBtn_MouseUp();
        c.finishSpeaking();
        QCOMPARE(c.target.calls.count(QStringLiteral("again")), 1);
        QCOMPARE(c.control.state(), State::Ramp);
    }
};

QTEST_GUILESS_MAIN(AfterSpeechControlTest)
#include "afterspeechcontrol_test.moc"
