/*
 * Drives EspeakVoice with real espeak-ng synthesis and, except in the last test, a fake player
 * whose position the test sets by hand. Speech events fire when the player reaches them, so moving
 * the position decides what fires, and EventLog records the order, the word ranges and the times.
 * The usual course is speak, startPlaying, then moveTo up to 60 seconds, which lies far beyond
 * these short texts and so brings EndStream.
 */
#include "fakes/fakeplayer.h"
#include "platform/espeakvoice.h"
#include "platform/mpvplayer.h"
#include "platform/wavfile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {
// What a voice fired, in order, with the player's position when it fired.
struct EventLog {
    // Runs parallel to elapsed: the same index in both is the same event. The words list has
    // entries for Word events alone.
    QStringList names;
    QList<std::pair<int, int>> words; // position, length
    QList<qint64> elapsed;            // milliseconds since the log began
    QElapsedTimer clock;

    // The connected lambdas keep this log's address, so the log must stay where it was built for
    // as long as the voice can fire.
    explicit EventLog(SpeechVoice &voice)
    {
        clock.start();
        const auto note = [this](const QString &name) {
            names.append(name);
            elapsed.append(clock.elapsed());
        };
        QObject::connect(&voice, &SpeechVoice::StartStream, &voice,
                         [note](int, qint64) { note(QStringLiteral("StartStream")); });
        QObject::connect(&voice, &SpeechVoice::EndStream, &voice,
                         [note](int, qint64) { note(QStringLiteral("EndStream")); });
        QObject::connect(&voice, &SpeechVoice::VoiceChange, &voice,
                         [note](int, qint64, const QString &) { note(QStringLiteral("VoiceChange")); });
        QObject::connect(&voice, &SpeechVoice::Word, &voice, [this, note](int, qint64, int position, int length) {
            note(QStringLiteral("Word"));
            words.append({position, length});
        });
        QObject::connect(&voice, &SpeechVoice::Sentence, &voice,
                         [note](int, qint64, int, int) { note(QStringLiteral("Sentence")); });
        QObject::connect(&voice, &SpeechVoice::Viseme, &voice,
                         [note](int, qint64, int, int, int, int) { note(QStringLiteral("Viseme")); });
        QObject::connect(&voice, &SpeechVoice::Bookmark, &voice,
                         [note](int, qint64, const QString &, int) { note(QStringLiteral("BookMark")); });
    }
    // Gives the time of the first event of that name. If it never fired, indexOf returns -1, which
    // is out of range for value, and the result is -1.
    qint64 at(const QString &name) const { return elapsed.value(names.indexOf(name), -1); }
};

// The voice on a fake player the test moves; null when espeak-ng is missing.
struct FakeSinkVoice {
    // Null until the factory below has run. Ownership leaves with the returned unique_ptr, so this
    // pointer must not be deleted here.
    FakePlayer *player = nullptr;
    std::unique_ptr<EspeakVoice> voice;

    // The factory captures this to publish the player it makes, so the struct must not be copied
    // or moved once built.
    FakeSinkVoice()
    {
        QString error;
        voice = EspeakVoice::create(
            [this](const QString &) {
                auto made = std::make_unique<FakePlayer>();
                player = made.get();
                return made;
            },
            {}, &error);
    }
    // Waits for the sound to be handed over, then plays it.
    bool startPlaying()
    {
        // The null check comes first because the factory may not have run yet. Before a second
        // speech on the same player the tests clear urls, since an address left from the first
        // would satisfy this wait at once.
        if (!QTest::qWaitFor([this] { return player && !player->urls.isEmpty(); }, 5000))
            return false;
        player->drivePlayState(MediaPlayer::Playing);
        return true;
    }
    // Runs the event loop for 30 ms after the move so that the voice can notice it. Events that a
    // jump passes over still fire: the tag test goes straight to 60 and expects both words.
    void moveTo(double seconds)
    {
        player->setCurrentPosition(seconds);
        QTest::qWait(30);
    }
};
} // namespace

class EspeakVoiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test, so a machine without a working engine or without the Mandarin voice
    // skips the tests instead of failing them. A sample rate of 0 or less means that the engine
    // did not start.
    void init()
    {
        QString error;
        if (EspeakEngine::instance().sampleRate(&error) <= 0)
            QSKIP(qPrintable(QStringLiteral("espeak-ng cannot start here: ") + error));
        if (!EspeakEngine::instance().voiceNames().contains(QStringLiteral("cmn-latn-pinyin")))
            QSKIP("espeak-ng has no cmn-latn-pinyin voice here");
    }

    void eventsFireWhenThePlayerReachesThem()
    {
        FakeSinkVoice sink;
        EventLog log(*sink.voice);
        // In UTF-16 the emoji fills indexes 0 and 1, the space is 2, 你 is 3 and the whole text has
        // 10 units, so no word may begin before 3.
        const QString text = QStringLiteral("😀 你好。早上好。");
        QVERIFY(sink.voice->speak(text, SpeechVoice::FlagsAsync, nullptr) > 0);
        QVERIFY(sink.startPlaying());
        QTest::qWait(30);
        QVERIFY(log.names.isEmpty()); // nothing is heard at position 0

        // One millisecond is enough to leave position 0, and StartStream must come before
        // VoiceChange.
        sink.moveTo(0.001);
        QCOMPARE(log.names.value(0), QStringLiteral("StartStream"));
        QCOMPARE(log.names.value(1), QStringLiteral("VoiceChange"));
        // Small steps let the events arrive in groups as they would in playback; the jump to 60
        // afterwards flushes what is left and ends the stream.
        for (double at = 0.1; at < 3.0; at += 0.1)
            sink.moveTo(at);
        sink.moveTo(60);
        QTRY_COMPARE(log.names.last(), QStringLiteral("EndStream"));
        QCOMPARE(log.names.count(QStringLiteral("EndStream")), 1);
        // The test itself drove the player to Playing and nothing else, so Stopped was reached
        // without its help.
        QCOMPARE(sink.player->playState(), int(MediaPlayer::Stopped));

        QVERIFY(log.names.count(QStringLiteral("Sentence")) >= 2);
        QVERIFY(log.names.contains(QStringLiteral("Viseme")));
        QVERIFY(!log.words.isEmpty());
        int previous = -1;
        for (const auto &[position, length] : std::as_const(log.words)) {
            QVERIFY(position > previous);
            QVERIFY(position >= 3 && position + length <= text.size()); // after the emoji's two UTF-16 units
            QVERIFY(text.at(position) != QLatin1Char(' '));
            previous = position;
        }
    }

    void everyWordEventCoversAWordOfTheText()
    {
        // espeak-ng reports an empty word after the comma here; it never reaches the log.
        FakeSinkVoice sink;
        EventLog log(*sink.voice);
        const QString text = QStringLiteral("欢迎使用语音播报系统，现在开始播音。");
        QVERIFY(sink.voice->speak(text, SpeechVoice::FlagsAsync, nullptr) > 0);
        QVERIFY(sink.startPlaying());
        for (double at = 0.1; at < 8.0; at += 0.1)
            sink.moveTo(at);
        sink.moveTo(60);
        QTRY_COMPARE(log.names.last(), QStringLiteral("EndStream"));
        // The text has 18 characters, ten before the comma and six before the full stop, so 16
        // words are due.
        QCOMPARE(log.words.size(), text.size() - 2); // one a character, the two stops not
        // Starting from -1 lets the first word sit at 0. Strictly rising positions also rule out a
        // word reported twice.
        int previous = -1;
        for (const auto &[position, length] : std::as_const(log.words)) {
            QVERIFY2(length > 0 && position > previous,
                     qPrintable(QStringLiteral("Pos=%1 Length=%2").arg(position).arg(length)));
            previous = position;
        }
    }

    void tagsOfTheTextFireAndWordsPointPastThem()
    {
        FakeSinkVoice sink;
        EventLog log(*sink.voice);
        // Positions count the markup too: the silence tag takes 21 characters, so hello begins at
        // 21, and after the bookmark tag world begins at 47. Positions in the stripped text would
        // cut the wrong pieces out of mid below.
        const QString text = QStringLiteral("<silence msec=\"100\"/>hello <bookmark mark=\"3\"/>world");
        sink.voice->speak(text, SpeechVoice::IsXML, nullptr);
        QVERIFY(sink.startPlaying());
        sink.moveTo(60);
        QTRY_VERIFY(log.names.contains(QStringLiteral("EndStream")));
        QVERIFY(log.names.contains(QStringLiteral("BookMark")));
        QStringList words;
        for (const auto &[position, length] : std::as_const(log.words))
            words.append(text.mid(position, length));
        QCOMPARE(words, (QStringList{"hello", "world"}));

        // Plain text: a character beyond 16 bits counts two in the text box.
        log.words.clear();
        // Here hello begins at 3 and world at 12. Counting whole characters would give 2 and 10,
        // and mid would return a space and hell for the first.
        const QString plain = QStringLiteral("😀 hello 😀 world");
        // The first speech's address is still listed and would let startPlaying return before the
        // new sound is handed over.
        sink.player->urls.clear();
        sink.voice->speak(plain, SpeechVoice::FlagsAsync, nullptr);
        QVERIFY(sink.startPlaying());
        sink.moveTo(0.001);
        sink.moveTo(60);
        // Two, because the log still holds the end of the first speech; only its words were
        // cleared.
        QTRY_COMPARE(log.names.count(QStringLiteral("EndStream")), 2);
        words.clear();
        for (const auto &[position, length] : std::as_const(log.words))
            words.append(plain.mid(position, length));
        // Asks for the two words instead of an exact list, so events for the emoji are allowed.
        QVERIFY2(words.contains(QStringLiteral("hello")) && words.contains(QStringLiteral("world")),
                 qPrintable(words.join(QLatin1Char('|'))));
    }

    void purgeDropsEveryLaterEvent()
    {
        FakeSinkVoice sink;
        EventLog log(*sink.voice);
        sink.voice->speak(QStringLiteral("第一句话。第二句话。第三句话。"), SpeechVoice::FlagsAsync, nullptr);
        // Waits behind the first speech, so the purge has both a sounding and a queued one to
        // drop.
        sink.voice->speak(QStringLiteral("排队的一句。"), SpeechVoice::FlagsAsync, nullptr);
        QVERIFY(sink.startPlaying());
        sink.moveTo(0.3);
        QVERIFY(log.names.contains(QStringLiteral("StartStream")));
        sink.voice->purge();
        QCOMPARE(sink.player->playState(), int(MediaPlayer::Stopped));
        const int fired = int(log.names.size());
        // Playing and a position past the end are what would normally bring EndStream, so anything
        // kept of the purged speech would show up here. The wait leaves time for the queued one to
        // be handed over.
        sink.player->drivePlayState(MediaPlayer::Playing);
        sink.moveTo(60);
        QTest::qWait(100);
        QCOMPARE(log.names.size(), fired); // no EndStream, and the queued speech is gone
        QCOMPARE(sink.player->urls.size(), 1);
    }

    void aSecondSpeechWaitsUnlessPurgeBeforeSpeak()
    {
        FakeSinkVoice sink;
        EventLog log(*sink.voice);
        sink.voice->speak(QStringLiteral("一。"), SpeechVoice::FlagsAsync, nullptr);
        sink.voice->speak(QStringLiteral("二。"), SpeechVoice::FlagsAsync, nullptr);
        QVERIFY(sink.startPlaying());
        sink.moveTo(0.01);
        sink.moveTo(60);
        QTRY_COMPARE(sink.player->urls.size(), 2); // the waiting one follows the end
        // The second sound has been handed over, but the test never drives it to Playing. The
        // purge drops it, and the third goes to the player without waiting for an end.
        sink.voice->speak(QStringLiteral("三。"), SpeechVoice::FlagsAsync | SpeechVoice::PurgeBeforeSpeak, nullptr);
        QTRY_COMPARE(sink.player->urls.size(), 3);
        QCOMPARE(log.names.count(QStringLiteral("EndStream")), 1); // the purged second one never ends
    }

    void skipMovesBySentences()
    {
        FakeSinkVoice sink;
        EventLog log(*sink.voice);
        sink.voice->speak(QStringLiteral("第一句话。第二句话。第三句话。"), SpeechVoice::FlagsAsync, nullptr);
        QVERIFY(sink.startPlaying());
        sink.moveTo(0.001);
        QString error;
        // The result is the number of sentences really moved. Of three sentences, 1 goes from the
        // first to the second, 5 then moves just 1 to the third, and -9 moves -2 back to the
        // first.
        QCOMPARE(sink.voice->skipSentences(1, &error), 1);
        const QString seek = sink.player->calls.last();
        // The fake player logs a seek as the word, a colon and the seconds, so mid(5) leaves the
        // number. The second sentence must lie well inside the sound, not at its start.
        QVERIFY2(seek.startsWith(QStringLiteral("seek:")) && seek.mid(5).toDouble() > 0.3, qPrintable(seek));
        QCOMPARE(sink.voice->skipSentences(5, &error), 1); // to the last one, no further
        QCOMPARE(sink.voice->skipSentences(-9, &error), -2);
        QCOMPARE(sink.player->calls.last(), QStringLiteral("seek:0"));
    }

    void aWaveFileSoundsWithoutWordEvents()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("tone.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(wavFromPcm16(sinePcm16(440, 0.5, 22050), 22050));
        file.close();
        FakeSinkVoice sink;
        EventLog log(*sink.voice);
        QVERIFY(sink.voice->speak(path, SpeechVoice::IsFilename, nullptr) > 0);
        QVERIFY(sink.startPlaying());
        QCOMPARE(sink.player->urls, QStringList{path});
        sink.moveTo(0.1);
        // The test ends this sound by the player's state instead of by a position. The exact list
        // after it shows that no VoiceChange, Sentence, Viseme or Word came in between.
        sink.player->drivePlayState(MediaPlayer::Stopped);
        QCOMPARE(log.names, (QStringList{"StartStream", "EndStream"}));
    }

    void rateAppliesFromTheNextSpeaking()
    {
        FakeSinkVoice sink;
        QList<qint64> lengths;
        // EndStream's stream position is the length of the sound in bytes, which makes the two
        // rates comparable without listening to either.
        QObject::connect(sink.voice.get(), &SpeechVoice::EndStream, sink.voice.get(),
                         [&](int, qint64 bytes) { lengths.append(bytes); });
        const QString text = QStringLiteral("今天天气很好，我们一起去公园散步。");
        // The slow rate goes first, so lengths[0] belongs to -10 and lengths[1] to 10.
        for (int rate : {-10, 10}) {
            sink.voice->setRate(rate);
            // The player may not exist before the first speech. On the second turn the old address
            // must go, or startPlaying would not wait for the new sound.
            if (sink.player)
                sink.player->urls.clear();
            sink.voice->speak(text, SpeechVoice::FlagsAsync, nullptr);
            QVERIFY(sink.startPlaying());
            sink.moveTo(0.001);
            sink.moveTo(600);
            QTRY_COMPARE(lengths.size(), rate < 0 ? 1 : 2);
        }
        // 80 against 450 words a minute.
        QVERIFY2(lengths[0] > 3 * lengths[1], qPrintable(QStringLiteral("%1 %2").arg(lengths[0]).arg(lengths[1])));
    }

    void aSoundThePlayerNeverStartsEndsItsStream()
    {
        FakeSinkVoice sink;
        // The player is never driven to Playing here, so the voice has to give up by itself after
        // 200 ms.
        sink.voice->setStartTimeout(200);
        EventLog log(*sink.voice);
        sink.voice->speak(QStringLiteral("你好。"), SpeechVoice::FlagsAsync, nullptr);
        // The end comes without a StartStream: a listener waiting for the end is released, but
        // nothing is claimed to have been heard.
        QTRY_COMPARE(log.names, QStringList{"EndStream"});
    }

    void volumeAppliesAtThePlayerWhileSpeaking()
    {
        FakeSinkVoice sink;
        sink.voice->setVolume(40);
        sink.voice->speak(QStringLiteral("音量。"), SpeechVoice::FlagsAsync, nullptr);
        QVERIFY(sink.startPlaying());
        QCOMPARE(sink.player->volume(), 40);
        // Compared straight after the call, with no event loop in between, so the change must
        // reach the player at once and not with the next speech.
        sink.voice->setVolume(70);
        QCOMPARE(sink.player->volume(), 70);
    }

    void refusesWhatItCannotSpeak()
    {
        FakeSinkVoice sink;
        QString error;
        // A refusal returns 0, where accepted speech returns a number above 0.
        QCOMPARE(sink.voice->speak(QStringLiteral("/no/such/file.wav"), SpeechVoice::IsFilename, &error), 0);
        QVERIFY(error.contains(QStringLiteral("/no/such/file.wav")));
        QVERIFY(!sink.voice->setVoice(9, &error));
        QVERIFY(!sink.voice->setAudioOutput(0, &error)); // no output listed
        // With no output listed, index 0 is refused, while -1 picks none from the list and is
        // accepted.
        QVERIFY(sink.voice->setAudioOutput(-1, &error));
        // Nothing is being spoken, so the skip is refused with -1.
        QCOMPARE(sink.voice->skipSentences(1, &error), -1);
    }

    void aWaveIsWrittenInTheChosenFormatWithoutSounding()
    {
        FakeSinkVoice sink;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("out.wav"));
        // Carries one text per finished attempt: empty when the file was written, otherwise the
        // reason it was not.
        QSignalSpy written(sink.voice.get(), &SpeechVoice::waveWritten);
        QString error;
        // Refused by the return value alone, so the spy's first entry belongs to the next call.
        QVERIFY(!sink.voice->synthesizeWave(QStringLiteral("你好"), 0, 40, path, &error)); // no such format
        // SAFT8kHz8BitStereo
        QVERIFY(sink.voice->synthesizeWave(QStringLiteral("现在是9:05"), 0, 5, path, &error));
        QVERIFY(written.wait(10000));
        QCOMPARE(written.at(0).at(0).toString(), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray wav = file.readAll();
        // Offsets in the plain 44-byte WAV header: 22 holds the channel count, 24 the sample rate,
        // 34 the bits per sample and 40 the byte count of the data, which must match what follows
        // the header.
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 22), quint16(2));
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 24), 8000u);
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 34), quint16(8));
        QCOMPARE(qsizetype(qFromLittleEndian<quint32>(wav.constData() + 40)), wav.size() - 44);
        // 8000 samples a second in 2 channels of 1 byte make 16000 bytes a second, so 8000 bytes
        // are half a second.
        QVERIFY(wav.size() > 44 + 8000); // more than half a second of sound
        // Writing a file may leave the player unmade; if it was made, it must not have been given
        // a sound.
        QVERIFY(sink.player == nullptr || sink.player->urls.isEmpty());

        // A folder that does not exist: said, and nothing is left behind.
        const QString nowhere = folder.filePath(QStringLiteral("no/such.wav"));
        // True means that the job was accepted. That the folder is missing comes out later,
        // through the signal.
        QVERIFY(sink.voice->synthesizeWave(QStringLiteral("你好"), 0, 19, nowhere, &error));
        QVERIFY(written.wait(10000));
        QVERIFY(!written.at(1).at(0).toString().isEmpty());
        QVERIFY(!QFile::exists(nowhere));
    }

    void realPlaybackOnTheNullOutputEndsAfterTheSound()
    {
        // mpv's null outputs need no sound card or window but keep the pace of real playback,
        // which the timing check below depends on.
        MpvSettings settings;
        settings.audioOutput = QStringLiteral("null");
        settings.videoOutput = QStringLiteral("null");
        QString error;
        auto voice =
            EspeakVoice::create([&](const QString &) { return std::make_unique<MpvPlayer>(0, settings); }, {}, &error);
        QVERIFY(voice);
        EventLog log(*voice);
        double duration = 0; // of the sound made, from the end's stream position
        const int rate = EspeakEngine::instance().sampleRate();
        // The stream position counts bytes of 16-bit mono sound, so half of it is samples: 44100
        // bytes at 22050 samples a second are 1 second.
        QObject::connect(voice.get(), &SpeechVoice::EndStream, voice.get(),
                         [&](int, qint64 bytes) { duration = double(bytes / 2) / rate; });
        voice->speak(QStringLiteral("现在是北京时间九点整。"), SpeechVoice::FlagsAsync, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(log.names.contains(QStringLiteral("EndStream")), 20000);
        QCOMPARE(log.names.first(), QStringLiteral("StartStream"));
        // Above 0 rules out both -1, no word at all, and a word ahead of StartStream.
        QVERIFY(log.names.indexOf(QStringLiteral("Word")) > 0);
        QVERIFY(log.names.lastIndexOf(QStringLiteral("Word")) < log.names.indexOf(QStringLiteral("EndStream")));
        QVERIFY(duration > 0.5);
        // An end fired when synthesis was done, not when the sound was over, would come much too
        // soon. The 150 ms allow for delays in noticing either event: a 2 second sound must last
        // at least 1850 ms.
        const qint64 heard = log.at(QStringLiteral("EndStream")) - log.at(QStringLiteral("StartStream"));
        QVERIFY2(heard >= qint64(duration * 1000) - 150, qPrintable(QString::number(heard)));
    }
};

QTEST_MAIN(EspeakVoiceTest)
#include "espeakvoice_test.moc"
