/*
 * Drives the window's speak button, its background player and the control that runs after each
 * speech, all on fake parts. Console builds the window; the tests then play the outside world by
 * hand, sending player states, letting the voice finish its stream and calling the timer slots
 * themselves. What the window says and plays is read back from lists the fakes keep. A cycle runs
 * from the click through the tone, the speech, the control's tick and the volume's return, so the
 * helpers that end those steps must be called in that order.
 */
#include "fakes/fakemonotonicclock.h"
#include "fakes/fakespeechparts.h"
#include "fakes/fakespeechtargets.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "speech/afterspeechcontrol.h"
#include "speech/afterspeechrunner.h"
#include "speech/speaknow.h"
#include "store/messagelog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
using Caller = SpeakNow::Caller;

// The speech window on fake parts, with the main player's volume recorded.
struct Console {
    // Members are built from top to bottom and destroyed in reverse. The folder must be there
    // before the window, and voice and background are bound before take() hands the parts over, so
    // the tests still reach them afterwards.
    TempProgramFolder folder;
    ScriptedDialogs boxes;
    FakeSpeechParts fakes;
    FakeSpeechVoice &voice = *fakes.voice;
    FakePlayer &background = *fakes.background;
    FakeMonotonicClock clock;
    FakeSpeechTargets targets;
    TTSAppMain window{fakes.take(), targets.targets()};
    // These are references into targets: setting mainVolume moves the slider value the window
    // reads, and the lists fill while it works.
    int &mainVolume = targets.slider;
    QList<int> &volumes = targets.volumes;
    int &fadeStops = targets.fadeStops;

    // The slider stands at 70 before anything is spoken, because the first speaking stores it. 20
    // is the level the music is lowered to, the number found again in the expected lists. The tone
    // file exists only when a tone is asked for.
    explicit Console(bool tone = false)
    {
        mainVolume = 70;
        window.Form_Load({});
        // The clock is declared before the window, so it outlives the object that now reads it.
        window.speakNow()->setClock(clock);
        ui<QComboBox>("cboM_mscVlm")->setCurrentText(QStringLiteral("20"));
        ui<QCheckBox>("chkMTone")->setChecked(tone);
        if (tone)
            folder.writeBytes(QStringLiteral("TONE.wav"), QByteArray(100, '\0'));
        ui<QPlainTextEdit>("MainTxtBox")->setPlainText(QStringLiteral("你好"));
    }
    template<typename T>
    T *ui(const char *name) const
    {
        return widgetNamed<T>(window, name);
    }
    int savedMusicVolume() const { return targets.musicLevel.afterSpeech(); }
    // A scheduled speech ends with a due row open: the cycle waits for that
    // row's speech, which goes on without a tone and with the music low.
    void handOver()
    {
        // The due row is open only while the first speech ends and the control ticks. Without it,
        // a repeat total of 1 would end the cycle at that tick and the next speaking would count
        // as a first one.
        targets.dueRow = true;
        window.afterSpeech().setRepeatTotal(1);
        window.SpeakBtn_Click(SpeakNow::Caller::Scheduler);
        voice.soundWholeStream();
        window.afterSpeechRunner().tmrMscControl_Timer();
        targets.dueRow = false;
        // Fresh lists, not emptied ones: Qt compares an emptied list of ints
        // with an empty one by a memcmp on a null pointer.
        background.urls = {};
        // volumes is a reference, so this replaces the list inside targets, and later volume steps
        // are added to the new one.
        volumes = {};
        voice.texts = {};
    }
    QString tonePath() const { return folder.file(QStringLiteral("TONE.wav")); }
    // The states of a file that opens and plays through. It is Stopped after Playing that ends the
    // wait and lets the text be spoken.
    void toneEnds()
    {
        background.drivePlayState(MediaPlayer::Transitioning);
        background.drivePlayState(MediaPlayer::Playing);
        background.drivePlayState(MediaPlayer::Stopped);
    }
    // The voice finishes, the after-speech control ticks and the main
    // volume's return runs to its end.
    void speechEnds()
    {
        voice.soundWholeStream();
        window.afterSpeechRunner().tmrMscControl_Timer();
        rampEnds();
    }
    // Each pass is one tick. The loop ends because the slot stops its own timer once the volume is
    // back; from 20 up to 70 that takes the steps 21, 22 and so on.
    void rampEnds()
    {
        while (widgetNamed<QTimer>(window, "tmrVolumeRamp")->isActive())
            window.afterSpeechRunner().tmrVolumeRamp_Timer();
    }
};
} // namespace

// Each test builds its own Console, and those that run through several cases build one per case,
// so no busy state, volume or text carries over.
class SpeakNowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anEmptyTextIsRefusedAloudOnlyToTheOperator()
    {
        TempProgramFolder folder;
        MessageLog log;
        log.load();
        installMessageLog(&log);
        // Each caller gets a fresh window but all three share one log: the operator's refusal
        // shows one box, and the other two leave the 2 log lines counted at the end.
        for (Caller caller : {Caller::Operator, Caller::Hourly, Caller::Scheduler}) {
            Console c;
            c.ui<QPlainTextEdit>("MainTxtBox")->clear();
            QVERIFY(!c.window.SpeakBtn_Click(caller));
            QCOMPARE(c.boxes.messages().size(), caller == Caller::Operator ? 1 : 0);
            QVERIFY(c.voice.texts.isEmpty());
            // A refusal must leave no cycle open, or the button would stay disabled with no speech
            // to end it.
            QVERIFY(!speechBusy(c.window));
            QVERIFY(c.ui<QPushButton>("SpeakBtn")->isEnabled());
        }
        // The log is local to this test, so the installed pointer is taken back before the log
        // goes out of scope.
        installMessageLog(nullptr);
        QCOMPARE(log.lines().size(), 2); // the hourly time and the scheduler
    }

    // Follows one whole cycle with a repeat total of 2: tone, first speech, repeat without tone,
    // then the volume's return.
    void theFirstSpeakingTonesAndSavesTheVolumeOnceRepeatsDoNot()
    {
        Console c(true);
        QVERIFY(c.window.SpeakBtn_Click(Caller::Operator));
        // The tone plays at the speech volume; nothing is spoken before its end.
        QCOMPARE(c.background.urls, QStringList{c.tonePath()});
        QVERIFY(c.voice.texts.isEmpty());
        // The 70 has to be stored before the music goes to 0 for the tone. The other way round,
        // the cycle would end by bringing back silence.
        QCOMPARE(c.savedMusicVolume(), 70);
        QCOMPARE(c.volumes, QList<int>{0});
        QCOMPARE(c.ui<QLabel>("Label14")->text(), QStringLiteral(" 字数:2"));
        // The wait already counts as busy: a click and the hourly time are refused.
        QVERIFY(speechBusy(c.window));
        QVERIFY(!c.ui<QPushButton>("SpeakBtn")->isEnabled());
        QVERIFY(!c.window.SpeakBtn_Click(Caller::Operator));
        QVERIFY(!c.window.SpeakBtn_Click(Caller::Hourly));

        c.ui<QPlainTextEdit>("MainTxtBox")->setPlainText(QStringLiteral("改后的"));
        c.toneEnds();
        // The rest of the sequence reads the controls when the wait ends.
        QCOMPARE(c.voice.texts, QStringList{QStringLiteral("改后的")});
        QCOMPARE(c.volumes, (QList<int>{0, 20})); // no background file: the music plays on lowered
        QVERIFY(c.ui<QPushButton>("StopBtn")->isEnabled());
        QVERIFY(widgetNamed<QTimer>(c.window, "tmrMscControl")->isActive());

        c.voice.soundWholeStream();
        QVERIFY(!c.ui<QPushButton>("SpeakBtn")->isEnabled()); // the cycle is not over yet
        QVERIFY(speechBusy(c.window));
        // The slider is moved between the two speeches: a repeat that stored the volume again
        // would keep 5 and not 70.
        c.mainVolume = 5;
        c.window.afterSpeech().setRepeatTotal(2);
        c.window.afterSpeechRunner().tmrMscControl_Timer(); // the repeat
        QCOMPARE(c.voice.texts.size(), 2);
        QCOMPARE(c.savedMusicVolume(), 70);
        QCOMPARE(c.background.urls.count(c.tonePath()), 1);
        // The repeat adds a single 20. It has no tone to wait for, so the 0 is left out.
        QCOMPARE(c.volumes, (QList<int>{0, 20, 20}));

        c.speechEnds();
        QVERIFY(!widgetNamed<QTimer>(c.window, "tmrMscControl")->isActive());
        QCOMPARE(c.volumes.size(), 3 + 50 + 1); // 21 to 70, one step a tick, then 70 once more
        QCOMPARE(c.volumes.last(), 70);
        QCOMPARE(c.mainVolume, 70); // the slider shows it
        // The count starts again at 0, so the next cycle gets its own tone and stores the volume
        // anew.
        QCOMPARE(c.window.afterSpeech().repeatDone(), 0);
        QVERIFY(c.ui<QPushButton>("SpeakBtn")->isEnabled());
        QVERIFY(!speechBusy(c.window));
        QCOMPARE(c.fadeStops, 2);
    }

    void aToneThatCannotBeOpenedEndsTheWaitAndTheHourlyTimeHasNone()
    {
        Console c(true);
        c.window.SpeakBtn_Click(Caller::Operator);
        // Ready without a Playing before it means the tone was not opened. No Stopped can be
        // counted on after that, so this state must end the wait too.
        c.background.drivePlayState(MediaPlayer::Ready);
        QCOMPARE(c.voice.texts, QStringList{QStringLiteral("你好")});
        // The first cycle has to end here, or the hourly call below would be refused as busy.
        c.speechEnds();

        // With the tone unticked the text reaches the voice inside the call itself, and no player
        // state has to be driven.
        c.ui<QCheckBox>("chkMTone")->setChecked(false);
        QVERIFY(c.window.SpeakBtn_Click(Caller::Hourly));
        QCOMPARE(c.voice.texts.size(), 2); // spoken at once
    }

    void theFourBackgroundCases()
    {
        TempProgramFolder media;
        media.writeBytes(QStringLiteral("bg.mp3"), "x");
        const QString existing = media.file(QStringLiteral("bg.mp3"));
        const QString missing = media.file(QStringLiteral("gone.mp3"));
        // One speaking and what it leaves behind. repeat is used as yes or no: nonzero runs
        // handOver first. urls is a list, so giving the player nothing differs from giving it an
        // empty address. In mainVolumes a first speaking has two steps and a repeat one at most:
        // an existing file keeps the main music at 0, a missing one lets it play on at 20.
        struct Case {
            const char *name;
            QString path;
            int repeat;
            bool sounding; // the background player still plays
            QStringList urls;
            QList<int> mainVolumes;
            QString pathAfter;
        } cases[] = {
            {"existing, first", existing, 0, false, {existing}, {0, 0}, existing},
            {"existing, first, over a sound", existing, 0, true, {QString(), existing}, {0, 0}, existing},
            {"missing", missing, 0, false, {}, {0, 20}, QStringLiteral("路径错误：") + missing},
            {"missing, repeat",
             QStringLiteral("路径错误：") + missing,
             1,
             true,
             {QString()},
             {20},
             QStringLiteral("路径错误：路径错误：") + missing},
            {"empty", QString(), 1, true, {QString()}, {20}, QString()},
            {"existing, repeat", existing, 1, true, {}, {}, existing},
        };
        for (const Case &t : cases) {
            Console c;
            if (t.repeat)
                c.handOver();
            // The path is set after handOver, so only the speaking under test sees it. In the case
            // "missing, repeat" the text already carries the error mark, still names no file and
            // gets the mark a second time.
            c.ui<QLineEdit>("txtBG_path")->setText(t.path);
            if (t.sounding)
                c.background.drivePlayState(MediaPlayer::Playing);
            c.window.SpeakBtn_Click(Caller::Scheduler);
            // QVERIFY2 puts the case's name into the failure message, which QCOMPARE cannot do.
            QVERIFY2(c.background.urls == t.urls, t.name);
            QVERIFY2(c.volumes == t.mainVolumes, t.name);
            QCOMPARE(c.ui<QLineEdit>("txtBG_path")->text(), t.pathAfter);
            QCOMPARE(c.voice.texts.size(), 1);
        }
    }

    void backgroundMusicLoopsAfterANormalEndNeverAfterAnError()
    {
        TempProgramFolder media;
        media.writeBytes(QStringLiteral("bg.mp3"), "x");
        Console c;
        c.ui<QLineEdit>("txtBG_path")->setText(media.file(QStringLiteral("bg.mp3")));
        c.window.SpeakBtn_Click(Caller::Operator);
        c.background.drivePlayState(MediaPlayer::Playing);
        // The calls made while starting are dropped, so the lists below hold only the answer to
        // each state.
        c.background.calls.clear();
        c.background.drivePlayState(MediaPlayer::Stopped);
        QCOMPARE(c.background.calls, QStringList{QStringLiteral("play")});

        c.background.calls.clear();
        // Ready while the file should play marks it as failed. The Stopped that follows must not
        // start it again, or a broken file would be tried without end.
        c.background.drivePlayState(MediaPlayer::Ready); // the file fails
        c.background.drivePlayState(MediaPlayer::Stopped);
        QCOMPARE(c.background.calls, QStringList{QStringLiteral("stop")});

        // The end of the cycle turns stop off before it stops the player.
        c.background.drivePlayState(MediaPlayer::Playing);
        c.speechEnds();
        // calls was last emptied before the failure, so a single play since then would show here.
        QVERIFY(!c.background.calls.contains(QStringLiteral("play")));
    }

    void stopEndsTheSpeakingButNotTheCycle()
    {
        Console c;
        c.window.SpeakBtn_Click(Caller::Operator);
        c.ui<QPushButton>("StopBtn")->click();
        QCOMPARE(c.voice.calls.last(), QStringLiteral("purge"));
        QVERIFY(!c.ui<QPushButton>("StopBtn")->isEnabled());
        QVERIFY(widgetNamed<QTimer>(c.window, "tmrMscControl")->isActive());
        QVERIFY(!c.ui<QPushButton>("SpeakBtn")->isEnabled());
        // Stop silences the voice but leaves the control's timer running. It takes this tick to
        // find the speech over and start the volume's return.
        c.window.afterSpeechRunner().tmrMscControl_Timer();
        c.rampEnds();
        QVERIFY(c.ui<QPushButton>("SpeakBtn")->isEnabled());
        QCOMPARE(c.volumes.last(), 70);
    }

    // The chosen voice decides on the rewriting: for this one the full-width comma and colon
    // become half-width and 欢 becomes 歡.
    void cantoneseTextAndWavPathsAreRewrittenBeforeSpeaking()
    {
        Console c;
        c.ui<QComboBox>("VoiceCB")->setCurrentText(QStringLiteral("ScanSoft Sin-Ji_Full_22kHz"));
        c.ui<QPlainTextEdit>("MainTxtBox")->setPlainText(QStringLiteral("你好，世界：欢迎"));
        c.window.SpeakBtn_Click(Caller::Operator);
        QCOMPARE(c.voice.texts.last(), QStringLiteral("你好,世界:歡迎"));
        c.speechEnds();

        // The same voice is still chosen, yet 欢 stays as it is: a rewritten path would name
        // another file. Only the blanks and the line break go.
        c.ui<QPlainTextEdit>("MainTxtBox")->setPlainText(QStringLiteral("  /sounds/欢迎.WAV\r\n"));
        c.window.SpeakBtn_Click(Caller::Operator);
        QCOMPARE(c.voice.texts.last(), QStringLiteral("/sounds/欢迎.WAV"));
        // 15 is the usual 11 with the file name bit 4 added. The bit holds for this speech alone,
        // so the check box stays unticked.
        QVERIFY(c.voice.calls.last().startsWith(QStringLiteral("speak:15:")));
        QVERIFY(!c.ui<QCheckBox>("chkSpFlagIsFilename")->isChecked());
    }

    void theSpeakButtonByKeyboardSpeaksOnce()
    {
        Console c;
        // A leftover total of 3 shows that the button sets its own: one press gives a total of 1
        // and one text.
        c.window.afterSpeech().setRepeatTotal(3);
        c.ui<QPushButton>("SpeakBtn")->setFocus();
        QTest::keyClick(c.ui<QPushButton>("SpeakBtn"), Qt::Key_Space);
        QCOMPARE(c.window.afterSpeech().repeatTotal(), 1);
        QCOMPARE(c.voice.texts.size(), 1);
    }
};

QTEST_MAIN(SpeakNowTest)
#include "speaknow_test.moc"
