/*
 * Plays generated files and PCM through MpvPlayer on a real mpv core and checks the states,
 * positions and log lines that result. A play runs Transitioning, Playing, Stopped; a medium that
 * cannot be played runs Transitioning, Ready, so Stopped stays reserved for a sound that ended or
 * was stopped. Most changes arrive through the event loop, hence the QTRY waits, and a QSignalSpy
 * holds the exact order where the last state alone would not tell enough. The media are made once,
 * in initTestCase, and shared by the tests.
 */
#include "fakes/testmedia.h"
#include "platform/audiodevicewatch.h"
#include "platform/mpvplayer.h"
#include "platform/pcmbuffer.h"
#include "platform/playerlog.h"
#include "platform/wavfile.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Needs no sound card or display, yet playback keeps real time: a 1.5 second tone takes about that
// long to reach Stopped.
MpvSettings silentOutputs()
{
    MpvSettings settings;
    settings.audioOutput = QStringLiteral("null");
    settings.videoOutput = QStringLiteral("null");
    return settings;
}

// The lines the players write to the message log while it lives.
class LogLines {
public:
    // PlayerLog::station() is shared by the players, so the lines of several players in one test
    // add up here.
    LogLines()
        : m_connection(QObject::connect(&PlayerLog::station(), &PlayerLog::lineLogged,
                                        [this](const QString &line) { m_lines.append(line); }))
    {
    }
    // The connection has no context object and its lambda holds this, so without the disconnect a
    // later line would be written into a destroyed list.
    ~LogLines() { QObject::disconnect(m_connection); }
    // Matches the beginning alone, because the reason that follows is not the test's to fix.
    qsizetype countStartingWith(const QString &start) const
    {
        return std::count_if(m_lines.begin(), m_lines.end(),
                             [&start](const QString &l) { return l.startsWith(start); });
    }
    const QStringList &lines() const { return m_lines; }

private:
    QStringList m_lines;
    QMetaObject::Connection m_connection;
};

// The signal's first argument is the new state. Comparing the whole list proves the order and also
// that no extra change was reported.
QList<int> states(const QSignalSpy &spy)
{
    QList<int> result;
    for (const QList<QVariant> &args : spy)
        result.append(args.at(0).toInt());
    return result;
}
} // namespace

class MpvPlayerTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_short; // 1.5 s tone
    QString m_long;  // 30 s tone
    // Random bytes under an .mp3 name: the file exists and can be opened, but holds nothing to
    // play.
    QString m_broken;

private Q_SLOTS:
    void initTestCase()
    {
        // The Chinese name also checks that a path outside ASCII opens and comes back intact in
        // the media name.
        m_short = m_dir.filePath(QStringLiteral("短.wav"));
        m_long = m_dir.filePath(QStringLiteral("long.wav"));
        m_broken = m_dir.filePath(QStringLiteral("broken.mp3"));
        QVERIFY(TestMedia::writeWav(m_short, 1.5));
        QVERIFY(TestMedia::writeWav(m_long, 30));
        QVERIFY(TestMedia::writeRandomBytes(m_broken));
    }

    // The first test to play a broken medium: mpv's own messages are logged once in a run.
    void aFailedMediumIsLoggedWithMpvsReasonOnceAndMpvsOwnErrorOnceInARun()
    {
        LogLines log;
        MpvPlayer player(0, silentOutputs());
        const QString failure = QStringLiteral("播放器未能播放 ") + m_broken + QStringLiteral("：");
        for (int time = 1; time <= 2; ++time) {
            // Setting the address again counts as a new medium even though it is the same one, so
            // the failure is logged once more: one line after the first turn, two after the
            // second.
            player.setUrl(m_broken);
            QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Ready), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(log.countStartingWith(failure), time, 5000);
            // Tried again, it is the same medium: its failure is not logged again.
            QSignalSpy spy(&player, &MediaPlayer::playStateChanged);
            player.play();
            // Waits for two changes, Transitioning and Ready. The state was Ready before play, so
            // a wait on the state could pass before the retry had run.
            QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 10000);
            QCOMPARE(player.playState(), int(MediaPlayer::Ready));
        }
        QCOMPARE(log.countStartingWith(failure), 2);
        // mpv's own error comes by a way of its own, and once.
        QTRY_COMPARE_WITH_TIMEOUT(log.countStartingWith(QStringLiteral("mpv 错误：[")), 1, 5000);
        // Two failure lines, one for each setUrl, and the single line of mpv's own; the two
        // retries added none.
        QCOMPARE(log.lines().size(), 3);
        // A medium that plays says nothing.
        const qsizetype before = log.lines().size();
        player.setUrl(m_short);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Stopped), 10000);
        QCOMPARE(log.lines().size(), before);
    }

    void playsAFileToItsEndAndReportsStopped()
    {
        MpvPlayer player(0, silentOutputs());
        QSignalSpy spy(&player, &MediaPlayer::playStateChanged);
        QSignalSpy names(&player, &MediaPlayer::mediaNameChanged);
        player.setUrl(m_short);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Stopped), 10000);
        QCOMPARE(states(spy), (QList<int>{MediaPlayer::Transitioning, MediaPlayer::Playing, MediaPlayer::Stopped}));
        QCOMPARE(player.url(), m_short);
        QVERIFY(!names.isEmpty());
        QVERIFY(names.first().at(0).toString().contains(QStringLiteral("短")));
    }

    void playsOnInSilenceWhenNoAudioDeviceOpens()
    {
        MpvSettings settings = silentOutputs();
        // A real output driver with a device name that does not exist makes opening the sound
        // fail, while the file itself is fine.
        settings.audioOutput = QStringLiteral("alsa");
        settings.audioDevice = QStringLiteral("alsa/tollanix-no-such-device");
        QList<bool> reported;
        const QMetaObject::Connection watching =
            QObject::connect(&AudioDeviceWatch::station(), &AudioDeviceWatch::changed,
                             [&reported](bool present) { reported.append(present); });
        // Made after the watch is connected, so that its first report cannot be missed.
        MpvPlayer player(0, settings);
        QSignalSpy spy(&player, &MediaPlayer::playStateChanged);
        player.setUrl(m_short);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Stopped), 10000);
        player.play();
        // Six changes are two full runs of three. Stopped is already the state after the first
        // run, so the count marks the end of the second.
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 6, 10000);
        // The lambda refers to the local list above, so the connection must not outlive this
        // function.
        QObject::disconnect(watching);
        // Played to its end twice, never failed; the silence is told once.
        QCOMPARE(states(spy), (QList<int>{MediaPlayer::Transitioning, MediaPlayer::Playing, MediaPlayer::Stopped,
                                          MediaPlayer::Transitioning, MediaPlayer::Playing, MediaPlayer::Stopped}));
        QCOMPARE(reported, QList<bool>{false});
    }

    void playAfterTheEndReplaysTheSameAddress()
    {
        MpvPlayer player(0, silentOutputs());
        player.setUrl(m_short);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Stopped), 10000);
        QSignalSpy spy(&player, &MediaPlayer::playStateChanged);
        player.play();
        // Relies on play leaving Stopped before it returns; otherwise the old state would satisfy
        // this wait at once and the list below would be short.
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Stopped), 10000);
        QCOMPARE(states(spy), (QList<int>{MediaPlayer::Transitioning, MediaPlayer::Playing, MediaPlayer::Stopped}));
    }

    void brokenMediumEndsReadyAndNeverStopped()
    {
        MpvPlayer player(0, silentOutputs());
        QSignalSpy spy(&player, &MediaPlayer::playStateChanged);
        player.setUrl(m_broken);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Ready), 10000);
        // Stopped would read as a medium heard to its end, so a failure has to finish in Ready
        // without passing through it.
        QCOMPARE(states(spy), (QList<int>{MediaPlayer::Transitioning, MediaPlayer::Ready}));
    }

    void aRefusedSettingIsLoggedOnceByName()
    {
        LogLines log;
        // A rate beyond mpv's range: the core refuses the setting, and says so in its reply.
        const QByteArray sound = sinePcm16(440, 0.2, 22050);
        // Two players in turn: the refusal is remembered by the setting's name across players, not
        // by each player for itself.
        for (int time = 0; time < 2; ++time) {
            MpvPlayer player(0, silentOutputs());
            auto pcm = std::make_shared<PcmBuffer>();
            pcm->append(sound.constData(), sound.size());
            // The sound is complete before it is played, so the player has no reason to wait for
            // more.
            pcm->finish();
            player.playPcm(pcm, 100'000'000, QStringLiteral("朗读"));
            QTRY_VERIFY_WITH_TIMEOUT(
                log.countStartingWith(QStringLiteral("播放器不接受设置 demuxer-rawaudio-rate：")) > 0, 10000);
            // Whether the sound then plays or fails is left open; this just lets the attempt
            // settle before the player is destroyed.
            QTRY_VERIFY_WITH_TIMEOUT(player.playState() != int(MediaPlayer::Transitioning), 10000);
        }
        QCOMPARE(log.countStartingWith(QStringLiteral("播放器不接受设置 demuxer-rawaudio-rate：")), 1);
    }

    void addressesThatAreNoFileNorStreamNeverReachMpv_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("missing file") << QStringLiteral("/no/such/file.wav");
        // mpv itself understands this address and the next one, so ending in Ready shows that they
        // were held back before reaching it.
        QTest::newRow("file scheme") << QStringLiteral("file:///etc/hostname");
        QTest::newRow("lavfi device") << QStringLiteral("av://lavfi:sine");
    }
    void addressesThatAreNoFileNorStreamNeverReachMpv()
    {
        QFETCH(QString, address);
        MpvPlayer player(0, silentOutputs());
        player.setUrl(address);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Ready), 5000);
        // Ready has to last: the pause gives a late start the chance to change the state or bring
        // a media name.
        QTest::qWait(300);
        QCOMPARE(player.playState(), int(MediaPlayer::Ready));
        QCOMPARE(player.mediaName(), QString());
    }

    void stopReportsStoppedOnceAndAtOnce()
    {
        MpvPlayer player(0, silentOutputs());
        player.setUrl(m_long);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Playing), 10000);
        QSignalSpy spy(&player, &MediaPlayer::playStateChanged);
        player.stop();
        // No event loop runs between stop and this line, so the report must come from within stop.
        // The wait after it gives mpv's own end event time to arrive, and that must not be
        // reported as a second Stopped.
        QCOMPARE(states(spy), QList<int>{MediaPlayer::Stopped});
        QTest::qWait(300);
        QCOMPARE(states(spy), QList<int>{MediaPlayer::Stopped});
        // Stopping keeps the address, unlike clearing it, but takes the position back to the
        // start.
        QCOMPARE(player.url(), m_long);
        QCOMPARE(player.currentPosition(), 0.0);
    }

    void clearingTheAddressNeverReportsStopped()
    {
        MpvPlayer player(0, silentOutputs());
        player.setUrl(m_long);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Playing), 10000);
        QSignalSpy spy(&player, &MediaPlayer::playStateChanged);
        // An empty address ends in Undefined. A Stopped here could be mistaken for an item that
        // had played to its end.
        player.setUrl(QString());
        QTest::qWait(300);
        QVERIFY(!states(spy).contains(MediaPlayer::Stopped));
        QCOMPARE(player.playState(), int(MediaPlayer::Undefined));
    }

    void replacingAPlayingItemNeverReportsStopped()
    {
        MpvPlayer player(0, silentOutputs());
        player.setUrl(m_long);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Playing), 10000);
        // Starts after the long tone is Playing, so the one Stopped in the list must belong to the
        // short tone and not to the item it replaced.
        QSignalSpy spy(&player, &MediaPlayer::playStateChanged);
        player.setUrl(m_short);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Stopped), 10000);
        QCOMPARE(states(spy), (QList<int>{MediaPlayer::Transitioning, MediaPlayer::Playing, MediaPlayer::Stopped}));
    }

    void stopWhileReadyReportsNothingAndPlayRetries()
    {
        MpvPlayer player(0, silentOutputs());
        player.setUrl(m_broken);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Ready), 10000);
        QSignalSpy spy(&player, &MediaPlayer::playStateChanged);
        // Nothing is sounding, so there is nothing to report, yet the address must survive for
        // play to try it again.
        player.stop();
        QTest::qWait(200);
        QCOMPARE(states(spy), QList<int>());
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Ready), 10000);
        QCOMPARE(states(spy), (QList<int>{MediaPlayer::Transitioning, MediaPlayer::Ready}));
    }

    void pausesResumesAndSeeks()
    {
        MpvPlayer player(0, silentOutputs());
        player.setUrl(m_long);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Playing), 10000);
        player.pause();
        // Pause and, further down, the resuming play show their state at once, without waiting for
        // mpv.
        QCOMPARE(player.playState(), int(MediaPlayer::Paused));
        // Seeks while paused, so the position stands still and can be compared closely.
        player.setCurrentPosition(12.5);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(player.currentPosition() - 12.5) < 0.2, 5000);
        // The fraction is dropped, not rounded: 12.5 shows as 00:12.
        QCOMPARE(player.currentPositionString(), QStringLiteral("00:12"));
        QCOMPARE(player.duration(), 30.0);
        QCOMPARE(player.durationString(), QStringLiteral("00:30"));
        player.play();
        QCOMPARE(player.playState(), int(MediaPlayer::Playing));
    }

    void volumeIsClampedAndBalanceIsAnAudioFilter()
    {
        MpvPlayer player(0, silentOutputs());
        player.setVolume(150);
        QCOMPARE(player.volume(), 100);
        player.setVolume(-4);
        QCOMPARE(player.volume(), 0);

        player.setBalance(MediaPlayer::Balance::LeftOnly);
        // In mpv's filter text channel 0 is left and 1 is right. LeftOnly multiplies channel 1 by
        // zero, and RightOnly does the same to channel 0.
        QVERIFY2(player.audioFilters().contains(QStringLiteral("c1=0*c1")), qPrintable(player.audioFilters()));
        player.setBalance(MediaPlayer::Balance::RightOnly);
        QVERIFY2(player.audioFilters().contains(QStringLiteral("c0=0*c0")), qPrintable(player.audioFilters()));
        // The filter takes a mono file: it still plays to its end.
        player.setUrl(m_short);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Stopped), 10000);
        player.setBalance(MediaPlayer::Balance::Both);
        // Both sides at full strength need no filter, so the text must be empty and not a filter
        // that changes nothing.
        QCOMPARE(player.audioFilters(), QString());
    }

    void playsPcmAsItIsMadeAndEndsWithIt()
    {
        MpvPlayer player(0, silentOutputs());
        QSignalSpy spy(&player, &MediaPlayer::playStateChanged);
        // Shared because the player reads from the buffer while the test goes on appending to it.
        auto pcm = std::make_shared<PcmBuffer>();
        const QByteArray second = sinePcm16(440, 1.0, 22050);
        // Playing begins on an empty buffer: an empty one that is not finished means that sound is
        // still to come, not the end. The comma in the name matters because mpv's option lists use
        // commas as separators.
        player.playPcm(pcm, 22050, QStringLiteral("朗读, 一"));
        pcm->append(second.constData(), second.size() / 4); // a quarter of a second made
        QTRY_VERIFY_WITH_TIMEOUT(player.currentPosition() > 0, 10000);
        QCOMPARE(player.playState(), int(MediaPlayer::Playing));
        QCOMPARE(player.mediaName(), QStringLiteral("朗读, 一"));
        QTest::qWait(600);
        // The player waits at the end of what is made, and goes on with what follows.
        QCOMPARE(player.playState(), int(MediaPlayer::Playing));
        // About 0.25 seconds exist, and the 600 ms wait is longer than that. A position that ran
        // on by the clock would be past 0.3.
        QVERIFY(player.currentPosition() <= 0.3);
        for (int i = 0; i < 5; ++i)
            pcm->append(second.constData(), second.size());
        // Without this the player would go on waiting at the end of the data and never report
        // Stopped.
        pcm->finish();
        // A skip seeks inside the sound: further than it could have played meanwhile.
        player.setCurrentPosition(4.0);
        // Five more seconds make about 5.25 in all, so 4.0 lies inside the sound. Playing on from
        // 0.25 for the 2 seconds allowed would reach about 2.25, so 3.9 needs a real seek.
        QTRY_VERIFY_WITH_TIMEOUT(player.currentPosition() >= 3.9, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Stopped), 10000);
        QCOMPARE(states(spy), (QList<int>{MediaPlayer::Transitioning, MediaPlayer::Playing, MediaPlayer::Stopped}));

        // Stopped while it waits for sound that never comes: no hang, and the next sound plays.
        auto stalled = std::make_shared<PcmBuffer>();
        // Never finished, so the player is left waiting inside a read when stop is called.
        stalled->append(second.constData(), second.size() / 4);
        player.playPcm(stalled, 22050, QString());
        QTRY_VERIFY_WITH_TIMEOUT(player.currentPosition() > 0, 10000);
        QTest::qWait(300);
        player.stop();
        QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
        auto next = std::make_shared<PcmBuffer>();
        next->append(second.constData(), second.size() / 2);
        next->finish();
        player.playPcm(next, 22050, QString());
        // Playing is awaited first, so that the Stopped after it belongs to this sound and not to
        // the stalled one.
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Playing), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Stopped), 10000);
        QCOMPARE(stalled.use_count(), 1); // mpv let go of the stopped one

        // A file after them is opened as a file again, under its own name.
        player.setUrl(m_short);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Playing), 10000);
        QVERIFY(player.mediaName().contains(QStringLiteral("短")));
        // The tone's own length shows that the file was read by its header and that the settings
        // for raw sound did not carry over.
        QVERIFY(qAbs(player.duration() - 1.5) < 0.1);
    }

    void destroysWhilePlayingWithoutLateEvents()
    {
        // On the heap so that the test picks the moment of destruction, in the middle of playing.
        auto *player = new MpvPlayer(0, silentOutputs());
        player->setUrl(m_long);
        QTRY_COMPARE_WITH_TIMEOUT(player->playState(), int(MediaPlayer::Playing), 10000);
        delete player;
        // Runs the event loop so that anything still queued for the destroyed player would be
        // delivered now. Getting through it without a crash is the check.
        QTest::qWait(100);
    }
};

QTEST_GUILESS_MAIN(MpvPlayerTest)
#include "mpvplayer_test.moc"
