/*
 * Checks the rules between the station's texts and voices on one side and espeak-ng's input and
 * sound on the other. A catalogue voice yields an engine name, and that name decides which
 * numerals SpeechInput::prepare writes into the UTF-8 or SSML text. textRange then turns
 * espeak-ng's character positions back into positions in the text as the user wrote it. On the
 * sound side, a format code selects rate, channels and bits, and the PCM is converted to that
 * format in one go or in pieces. The slots share no state.
 */
#include "platform/espeakengine.h"
#include "platform/speechaudioformat.h"
#include "platform/speechinput.h"
#include "platform/voicecatalogue.h"
#include "platform/wavfile.h"

#include <QTest>
#include <QtEndian>

// The voice catalogue, the output formats, the rate mapping and the text
// espeak-ng is given: plain rules, no engine.
class SpeechFormatsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A base voice has to match by its whole name, though not by case: "cmn" does not bring in the
    // voices built on cmn-latn-pinyin, while "CMN-Latn-Pinyin" does. The result keeps the
    // catalogue's order and not that of the bases, so Mandarin comes first in the last case even
    // though yue is listed first.
    void catalogueHoldsTheVoicesWhoseBaseVoiceIsPresent()
    {
        const QStringList mandarin{QStringLiteral("VW Hui"), QStringLiteral("VW Lily"), QStringLiteral("VW Liang")};
        const QString cantonese = QStringLiteral("ScanSoft Sin-Ji_Full_22kHz");
        struct Case {
            QStringList bases;
            QStringList expected;
        } cases[] = {
            {{}, {}},
            {{QStringLiteral("en"), QStringLiteral("cmn")}, {}},
            {{QStringLiteral("cmn-latn-pinyin")}, mandarin},
            {{QStringLiteral("yue")}, {cantonese}},
            {{QStringLiteral("yue"), QStringLiteral("CMN-Latn-Pinyin")}, mandarin + QStringList{cantonese}},
        };
        for (const Case &c : cases) {
            QStringList names;
            for (const CatalogueVoice &voice : VoiceCatalogue::installed(c.bases))
                names.append(voice.description);
            QVERIFY2(names == c.expected, qPrintable(c.bases.join(QLatin1Char(','))));
        }
    }

    void catalogueVoicesAreDistinctVariantsOfTheirBase()
    {
        const QList<CatalogueVoice> &all = VoiceCatalogue::all();
        QCOMPARE(all.size(), 4);
        // The engine name is the base voice, a plus sign and the variant. Voices that share a base
        // differ just by variant, so the set below shrinks if two variants coincide.
        QCOMPARE(all[0].engineName(), QStringLiteral("cmn-latn-pinyin+f2"));
        QSet<QString> engines;
        for (const CatalogueVoice &voice : all)
            engines.insert(voice.engineName());
        QCOMPARE(engines.size(), 4);
        QVERIFY(all[2].variant.startsWith(QLatin1Char('m'))); // Liang is the male voice
        QCOMPARE(all[3].baseVoice, QStringLiteral("yue"));
    }

    void theThirtySixFormatsGiveRateChannelsAndBits()
    {
        const QList<SpeechAudioFormat> &formats = speechAudioFormats();
        QCOMPARE(formats.size(), 36);
        // Codes run without gaps from 4 to 39 in list order.
        for (int i = 0; i < formats.size(); ++i)
            QCOMPARE(formats[i].code, i + 4);
        // In these cases (code - 4) % 4 gives the layout: 0 is 8-bit mono, 1 is 8-bit stereo, 2 is
        // 16-bit mono and 3 is 16-bit stereo. Code 14 gives 10 % 4 = 2, 16-bit mono, and 10 / 4 =
        // 2 selects the third rate, 12000.
        struct Case {
            int code;
            const char *name;
            int rate, channels, bits;
        } cases[] = {
            {4, "SAFT8kHz8BitMono", 8000, 1, 8},        {9, "SAFT11kHz8BitStereo", 11025, 2, 8},
            {14, "SAFT12kHz16BitMono", 12000, 1, 16},   {19, "SAFT16kHz16BitStereo", 16000, 2, 16},
            {22, "SAFT22kHz16BitMono", 22050, 1, 16},   {33, "SAFT44kHz8BitStereo", 44100, 2, 8},
            {39, "SAFT48kHz16BitStereo", 48000, 2, 16},
        };
        for (const Case &c : cases) {
            const SpeechAudioFormat *format = speechAudioFormat(c.code);
            QVERIFY(format);
            QCOMPARE(format->name, QString::fromLatin1(c.name));
            QCOMPARE(format->sampleRate, c.rate);
            QCOMPARE(format->channels, c.channels);
            QCOMPARE(format->bits, c.bits);
        }
        // 3 and 40 lie just outside the table on either side and must give a null pointer.
        QVERIFY(!speechAudioFormat(3));
        QVERIFY(!speechAudioFormat(40));
    }

    void wavIsResampledAndConvertedToTheFormat()
    {
        const QByteArray pcm = sinePcm16(440, 1.0, 22050);
        // frameBytes is channels times bits / 8: code 19 is 16-bit stereo, so 2 * 16 / 8 = 4
        // bytes.
        struct Case {
            int code;
            int frameBytes;
            int rate;
        } cases[] = {{4, 1, 8000}, {9, 2, 11025}, {19, 4, 16000}, {22, 2, 22050}, {33, 2, 44100}, {39, 4, 48000}};
        for (const Case &c : cases) {
            const SpeechAudioFormat &format = *speechAudioFormat(c.code);
            QString error;
            const QByteArray wav = wavInFormat(pcm, 22050, format, &error);
            QVERIFY2(!wav.isEmpty(), qPrintable(error));
            QCOMPARE(wav.left(4), QByteArray("RIFF"));
            // The RIFF size leaves out the 8 bytes of the tag and of the size field itself.
            QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));
            QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
            QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 16), 16u);
            QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 20), quint16(1)); // PCM
            QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 22), quint16(format.channels));
            QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 24), quint32(c.rate));
            // Bytes per second are rate times frame size, such as 16000 * 4 = 64000 for code 19.
            QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 28), quint32(c.rate * c.frameBytes));
            QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 32), quint16(c.frameBytes));
            QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 34), quint16(format.bits));
            QCOMPARE(wav.mid(36, 4), QByteArray("data"));
            const quint32 data = qFromLittleEndian<quint32>(wav.constData() + 40);
            // The header is 44 bytes: 12 for RIFF and WAVE, 8 + 16 for the fmt chunk and 8 for the
            // data chunk's own header. The sound data fills the rest.
            QCOMPARE(qsizetype(data), wav.size() - 44);
            // One second of sound, give or take the resampler's edge.
            QVERIFY(qAbs(int(data) / c.frameBytes - c.rate) < c.rate / 50);
        }
        // 8-bit samples are unsigned: silence sits at 128.
        const QByteArray silence = wavInFormat(QByteArray(2000, '\0'), 22050, *speechAudioFormat(4), nullptr);
        // Byte 60 lies 16 samples past the 44-byte header, within the sound data.
        QCOMPARE(quint8(silence.at(60)), quint8(128));
    }

    void conversionInPiecesGivesTheSamplesOfTheWhole()
    {
        // A file written chunk by chunk holds what one conversion of it all would.
        const QByteArray pcm = sinePcm16(440, 1.0, 22050);
        // These formats cover both bit depths and conversion to rates below and above the 22050 of
        // the input.
        for (int code : {5, 19, 39}) {
            const SpeechAudioFormat &format = *speechAudioFormat(code);
            const QByteArray whole = wavInFormat(pcm, 22050, format, nullptr).mid(44);
            PcmConverter converter;
            QVERIFY(converter.open(22050, format, nullptr));
            QByteArray pieces;
            for (qsizetype at = 0; at < pcm.size(); at += 4410) // espeak-ng's 100 ms chunks
                QVERIFY(converter.convert(pcm.constData() + at, qMin<qsizetype>(4410, pcm.size() - at), &pieces));
            // finish gets the same array, so samples the converter still holds are added after the
            // last piece. The comparison is byte for byte, so a seam between chunks or a missing
            // tail would show.
            QVERIFY(converter.finish(&pieces));
            QVERIFY2(pieces == whole, qPrintable(format.name));
        }
    }

    void rateMapsToWordsPerMinuteWithinEspeaksRange()
    {
        // The values follow 175 * 3^(rate / 10), rounded and held between 80 and 450. Rate 4 gives
        // about 271.6, so 272; rate 10 would give 525 and is cut to 450; rate -10 would give about
        // 58 and is raised to 80.
        const std::pair<int, int> cases[] = {{-10, 80}, {-4, 113}, {0, 175}, {4, 272}, {8, 421}, {10, 450}, {20, 450}};
        for (const auto &[rate, wpm] : cases)
            QCOMPARE(espeakWordsPerMinute(rate), wpm);
    }

    void plainTextPositionsCountUtf16()
    {
        // "😀" is one character to espeak-ng, two in the text box.
        const QString text = QStringLiteral("😀 a<b & c");
        // textRange takes a position counted from 1 in whole characters and answers in UTF-16
        // units counted from 0. Here 😀 is character 1 and fills units 0 and 1, the space is unit
        // 2, and "a" is both character 3 and unit 3. A position past the end gives the text's size
        // as start.
        const SpeechInput input = SpeechInput::prepare(text, true);
        QVERIFY(!input.ssml); // no tag the station knows: read as written
        QCOMPARE(input.utf8, text.toUtf8());
        QCOMPARE(input.textRange(3, 3).start, 3); // "a<b" from espeak's third character
        QCOMPARE(input.textRange(3, 3).length, 3);
        QCOMPARE(input.textRange(1, 1).length, 2);
        QCOMPARE(input.textRange(99, 5).start, int(text.size()));
    }

    void chineseVoicesHearTimesAsNumeralsAtTheWrittenPositions()
    {
        using Numerals = SpeechInput::Numerals;
        // The variant after the plus sign does not affect the choice, and a voice that is not
        // Chinese keeps digits.
        QCOMPARE(SpeechInput::numeralsOf(QStringLiteral("cmn-latn-pinyin+f2")), Numerals::Chinese);
        QCOMPARE(SpeechInput::numeralsOf(QStringLiteral("yue+m3")), Numerals::Traditional);
        QCOMPARE(SpeechInput::numeralsOf(QStringLiteral("en")), Numerals::Digits);

        const QString text = QStringLiteral("在9:05<silence msec=\"300\"/>出发");
        const SpeechInput input = SpeechInput::prepare(text, true, Numerals::Chinese);
        const QString spoken = QString::fromUtf8(input.utf8);
        QVERIFY2(spoken.contains(QStringLiteral("在九点零五分<break time=\"300ms\"/>出发")), qPrintable(spoken));
        // Positions count from 1 through the whole prepared string, tags included. indexOf counts
        // UTF-16 units, which agrees with espeak-ng's characters here because this text has no
        // surrogate pairs.
        const auto at = [&](const QString &word) { return int(spoken.indexOf(word)) + 1; };
        QCOMPARE(input.textRange(at(QStringLiteral("出")), 2).start, int(text.indexOf(QStringLiteral("出"))));
        // A word inside the numerals stands for the whole time as written.
        const SpeechInput::Range time = input.textRange(at(QStringLiteral("零五")), 2);
        QCOMPARE(text.mid(time.start, time.length), QStringLiteral("9:05"));

        QVERIFY(QString::fromUtf8(SpeechInput::prepare(QStringLiteral("9:05"), false, Numerals::Traditional).utf8)
                    .contains(QStringLiteral("點")));
        // Without a numerals argument the digits stay as written.
        QCOMPARE(SpeechInput::prepare(QStringLiteral("9:05"), false).utf8, QByteArray("9:05"));
    }

    void stationTagsBecomeSsmlAndPositionsPointIntoTheOriginal()
    {
        // Speed 5 becomes 173% because 3^(5 / 10) is about 1.73, the same curve as the words per
        // minute above.
        const QString text =
            QStringLiteral("甲<silence msec=\"300\"/>乙<bookmark mark=\"7\"/><rate speed=\"5\">丙</rate>丁");
        const SpeechInput input = SpeechInput::prepare(text, true);
        QVERIFY(input.ssml);
        const QString ssml = QString::fromUtf8(input.utf8);
        QVERIFY(ssml.contains(QStringLiteral("<break time=\"300ms\"/>")));
        QVERIFY(ssml.contains(QStringLiteral("<mark name=\"7\"/>")));
        QVERIFY(ssml.contains(QStringLiteral("<prosody rate=\"173%\">丙</prosody>")));
        // Each word follows a different tag, so a wrong length for any one replacement shifts the
        // positions after it and shows up here.
        for (const QString &word : {QStringLiteral("乙"), QStringLiteral("丙"), QStringLiteral("丁")}) {
            const int espeakPosition = int(ssml.indexOf(word)) + 1;
            QCOMPARE(input.textRange(espeakPosition, 1).start, int(text.indexOf(word)));
        }
        // Without the XML flag the tags are text.
        QVERIFY(!SpeechInput::prepare(text, false).ssml);
    }
};

QTEST_GUILESS_MAIN(SpeechFormatsTest)
#include "speechformats_test.moc"
