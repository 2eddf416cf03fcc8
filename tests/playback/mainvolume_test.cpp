/*
 * Drives the volume widget with a fake player and checks what reaches the player, the slider and
 * the stored channel; the last test does the same for the seek bar. Each test of the volume builds
 * a fresh Fixture, so no state passes from one to the next. A fade is set up by giving the player
 * a volume and the level a target, then calling the start method. The timer slots are then called
 * by hand rather than awaited, which lets a test count the steps exactly.
 */
#include "common/musiclevel.h"
#include "fakes/fakeplaybacklinks.h"
#include "fakes/fakeplayer.h"
#include "fakes/widgetlookup.h"
#include "fakes/tempprogramfolder.h"
#include "playback/mainvolume.h"
#include "playback/seekbar.h"
#include "store/class1.h"

#include <QSlider>
#include <QTest>
#include <QTimer>

class MainVolumeTest : public QObject {
    Q_OBJECT
private:
    // Members are built in the order written, and that order matters: volume is made from player,
    // level, links and window, and the widget lookups need a finished volume. Destruction runs
    // backwards, so volume is gone before its parent window, which therefore never tries to delete
    // a member.
    struct Fixture {
        TempProgramFolder folder;
        QWidget window;
        FakePlayer player;
        MusicLevel level;
        FakePlaybackLinks links;
        MainVolume volume{player, level, links, &window};
        // A reference, not a copy: assigning personal in a test changes the state inside links,
        // which volume was given.
        Qt::CheckState &personal = links.personal;
        QSlider *slider = widgetNamed<QSlider>(window, "Slider1");
        QTimer *fadeIn = widgetNamed<QTimer>(volume, "tmrToMax_M_vol");
        QTimer *fadeOut = widgetNamed<QTimer>(volume, "tmrToMin_M_vol");
        // Checked lets VolSet use the requested volume as it is; tests of the other states set
        // them themselves.
        Fixture() { personal = Qt::Checked; }
        QString storedChannel() const
        {
            // A separate Class1 reads the file, so the answer does not come from anything the
            // widget remembers.
            Class1 ini;
            ini.SpecifyIni(folder.file(QStringLiteral("【CONTROL】.ini")));
            return ini.ReadString(QStringLiteral("选择声道"), QStringLiteral("Channel"));
        }
    };

    // Runs fade-in ticks until the timer stops (at most limit); gives the
    // volumes after each tick.
    static QList<int> fadeInUntilDone(Fixture &f, int limit = 500)
    {
        QList<int> volumes;
        // The limit ends the loop if a fade never stops its timer, so such a fault shows as a
        // failed comparison and not as a hang. The tick that stops the timer is recorded too.
        for (int i = 0; i < limit && f.fadeIn->isActive(); ++i) {
            f.volume.tmrToMax_M_vol_Timer();
            volumes.append(f.player.volume());
        }
        return volumes;
    }

private Q_SLOTS:
    void volSetMovesSliderAndPlayer()
    {
        Fixture f;
        // The same request of 80 gives 50 when Unchecked and 80 when Checked. PartiallyChecked
        // ignores the request for 20, so both values stay at 80.
        f.personal = Qt::Unchecked;
        f.volume.VolSet(80);
        QCOMPARE(f.slider->value(), 50);
        QCOMPARE(f.player.volume(), 50);
        f.personal = Qt::Checked;
        f.volume.VolSet(80);
        QCOMPARE(f.slider->value(), 80);
        QCOMPARE(f.player.volume(), 80);
        f.personal = Qt::PartiallyChecked;
        f.volume.VolSet(20);
        QCOMPARE(f.slider->value(), 80);
        QCOMPARE(f.player.volume(), 80);
    }

    void fadeInRisesOnePerPlayingTickToTheTarget()
    {
        Fixture f;
        f.player.setVolume(1);
        f.level.fadeInTowards(50);
        f.volume.startFadeIn();
        QVERIFY(f.fadeIn->isActive());
        QCOMPARE(f.fadeIn->interval(), 100);
        // Ticks while paused or transitioning leave the volume at 1 but must also leave the timer
        // running, or the loop below would return an empty list.
        f.player.drivePlayState(MediaPlayer::Paused);
        f.volume.tmrToMax_M_vol_Timer();
        f.player.drivePlayState(MediaPlayer::Transitioning);
        f.volume.tmrToMax_M_vol_Timer();
        QCOMPARE(f.player.volume(), 1);
        f.player.drivePlayState(MediaPlayer::Playing);
        const QList<int> volumes = fadeInUntilDone(f);
        QCOMPARE(volumes.size(), 50); // 49 steps and the finishing tick
        QCOMPARE(volumes.at(0), 2);
        QCOMPARE(volumes.at(48), 50);
        QCOMPARE(volumes.last(), 50);
        QCOMPARE(f.slider->value(), 50);
        QVERIFY(!f.fadeIn->isActive());
    }

    void fadeInAboveTheTargetSettlesAtOnce()
    {
        Fixture f;
        f.player.setVolume(40);
        f.player.drivePlayState(MediaPlayer::Playing);
        f.level.fadeInTowards(30);
        f.volume.startFadeIn();
        // 40 is already above 30, so one tick both sets 30 and stops the timer.
        QCOMPARE(fadeInUntilDone(f), QList<int>{30});
    }

    void fadeInNeverOvershootsTheCommonVolume()
    {
        Fixture f;
        f.personal = Qt::Unchecked;
        f.player.setVolume(1);
        f.player.drivePlayState(MediaPlayer::Playing);
        f.level.fadeInTowards(80);
        f.volume.startFadeIn();
        const QList<int> volumes = fadeInUntilDone(f);
        // The highest of all ticks is checked, because an overshoot that a later tick corrects
        // would not show in the last value.
        QCOMPARE(*std::max_element(volumes.begin(), volumes.end()), 50);
        QCOMPARE(volumes.last(), 50);
        QVERIFY(!f.fadeIn->isActive());
    }

    void fadeInToAnImpossibleTargetEndsAtFullVolume()
    {
        Fixture f;
        f.player.setVolume(95);
        f.player.drivePlayState(MediaPlayer::Playing);
        f.level.fadeInTowards(150);
        f.volume.startFadeIn();
        const QList<int> volumes = fadeInUntilDone(f);
        // Five ticks lead from 95 to 100. The sixth cannot rise further, so it ends the fade
        // although 150 was never reached.
        QCOMPARE(volumes, (QList<int>{96, 97, 98, 99, 100, 100}));
        QVERIFY(!f.fadeIn->isActive());
    }

    void fadeOutStepsDownToZeroWhateverThePlayer()
    {
        Fixture f;
        f.player.setVolume(3);
        f.player.drivePlayState(MediaPlayer::Stopped);
        // The fade-in is started first so that startFadeOut has a running timer to stop.
        f.volume.startFadeIn();
        f.volume.startFadeOut();
        QVERIFY(!f.fadeIn->isActive());
        QCOMPARE(f.fadeOut->interval(), 80);
        QList<int> volumes;
        for (int i = 0; i < 10 && f.fadeOut->isActive(); ++i) {
            f.volume.tmrToMin_M_vol_Timer();
            volumes.append(f.player.volume());
        }
        // The tick that reaches 0 leaves the timer on; the next one finds 0 and stops it, hence
        // the second 0. Unlike the fade-in, these steps run with the player stopped.
        QCOMPARE(volumes, (QList<int>{2, 1, 0, 0}));
        QVERIFY(!f.fadeOut->isActive());
        f.volume.startFadeIn();
        QVERIFY(!f.fadeOut->isActive());
        f.volume.stopFades();
        QVERIFY(!f.fadeIn->isActive());
    }

    void sliderReleaseSetsVolumeAndTheVolumeToRestore()
    {
        Fixture f;
        f.level.restoreAfterSpeech(50);
        f.slider->setValue(70);
        QCOMPARE(f.player.volume(), 50); // dragging alone changes nothing
        f.window.show();
        // The release alone commits the slider: 70 goes to the player and also replaces the 50
        // kept for after speech.
        QTest::mouseRelease(f.slider, Qt::LeftButton);
        QCOMPARE(f.player.volume(), 70);
        QCOMPARE(f.level.afterSpeech(), 70);
    }

    void channelChoiceSetsBalanceAndStoresIt_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("balance");
        QTest::newRow("stereo") << 0 << int(MediaPlayer::Balance::Both);
        QTest::newRow("left") << 1 << int(MediaPlayer::Balance::LeftOnly);
        QTest::newRow("right") << 2 << int(MediaPlayer::Balance::RightOnly);
    }
    void channelChoiceSetsBalanceAndStoresIt()
    {
        QFETCH(int, index);
        QFETCH(int, balance);
        Fixture f;
        // Starting at LeftOnly means the stereo row can pass only if the click really sets Both.
        f.player.setBalance(MediaPlayer::Balance::LeftOnly);
        f.volume.Optchannel_Click(index);
        QCOMPARE(int(f.player.balance()), balance);
        QCOMPARE(f.storedChannel(), QString::number(index));
    }

    void storedChannelIsAppliedAtLoad()
    {
        Fixture f;
        Class1 ini;
        ini.SpecifyIni(f.folder.file(QStringLiteral("【CONTROL】.ini")));
        ini.WriteString(QStringLiteral("选择声道"), QStringLiteral("Channel"), QStringLiteral("2"));
        f.volume.loadChannel();
        QCOMPARE(f.player.balance(), MediaPlayer::Balance::RightOnly);
        QCOMPARE(f.storedChannel(), QStringLiteral("2"));

        // 5 is no known channel: the balance stays at the RightOnly set before, and the stored
        // text is left as it is.
        ini.WriteString(QStringLiteral("选择声道"), QStringLiteral("Channel"), QStringLiteral("5"));
        f.volume.loadChannel();
        QCOMPARE(f.player.balance(), MediaPlayer::Balance::RightOnly);
        QCOMPARE(f.storedChannel(), QStringLiteral("5"));

        ini.DelIniSec(QStringLiteral("选择声道"));
        f.volume.loadChannel();
        QCOMPARE(f.player.balance(), MediaPlayer::Balance::Both);
        QCOMPARE(f.storedChannel(), QStringLiteral("0"));
    }

    void seekBarJumpsOnlyWhilePlaying()
    {
        FakePlayer player;
        SeekBar bar(player);
        player.setDuration(200);
        player.drivePlayState(MediaPlayer::Paused);
        // A quarter of the width is a quarter of the duration, 200 / 4 = 50, whatever width the
        // bar has. Dividing by 4.0 keeps the fraction of an odd width.
        bar.Picture1_MouseDown(bar.width() / 4.0);
        QVERIFY(player.calls.isEmpty());
        player.drivePlayState(MediaPlayer::Playing);
        bar.Picture1_MouseDown(bar.width() / 4.0);
        QCOMPARE(player.calls, QStringList{QStringLiteral("seek:50")});
    }
};

QTEST_MAIN(MainVolumeTest)
#include "mainvolume_test.moc"
