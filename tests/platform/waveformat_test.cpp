/*
 * Checks WaveFormat from a format code to the finished bytes of a WAV file. fromCode looks a code
 * up, header writes the 44 bytes before the samples, fromMonoPcm16 resamples and converts 16-bit
 * mono input, and file joins header and samples. The helpers read and write little-endian
 * explicitly, so the expected bytes do not depend on the machine.
 */
#include "platform/waveformat.h"

#include <QTest>
#include <QtEndian>

namespace {
quint32 le32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 le16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
// Builds a constant signal, whose value resampling must leave as it is, so the tests can foresee
// every output byte.
QByteArray monoPcm(qint16 value, int frames)
{
    QByteArray pcm;
    for (int i = 0; i < frames; ++i) {
        char raw[2];
        qToLittleEndian(value, raw);
        pcm.append(raw, 2);
    }
    return pcm;
}
} // namespace

class WaveFormatTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headerDescribesTheFormatOfItsCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("channels");
        QTest::newRow("SAFT8kHz8BitMono") << 4 << 8000 << 8 << 1;
        QTest::newRow("SAFT11kHz16BitMono") << 10 << 11025 << 16 << 1;
        QTest::newRow("SAFT16kHz16BitStereo") << 19 << 16000 << 16 << 2;
        QTest::newRow("SAFT22kHz16BitMono") << 22 << 22050 << 16 << 1;
        QTest::newRow("SAFT44kHz8BitStereo") << 33 << 44100 << 8 << 2;
        QTest::newRow("SAFT48kHz16BitStereo") << 39 << 48000 << 16 << 2;
    }
    void headerDescribesTheFormatOfItsCode()
    {
        QFETCH(int, code);
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(int, channels);
        const std::optional<WaveFormat> format = WaveFormat::fromCode(code);
        QVERIFY(format);
        // The parentheses keep the macro from taking the commas between the braces as its own.
        QCOMPARE(*format, (WaveFormat{rate, bits, channels}));
        const QByteArray header = format->header(1000);
        QCOMPARE(header.size(), 44);
        QCOMPARE(header.left(4), QByteArray("RIFF"));
        // The size field leaves out the "RIFF" tag and itself: 44 + 1000 - 8 = 1036.
        QCOMPARE(le32(header, 4), 1036u);
        QCOMPARE(header.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(le32(header, 16), 16u);
        QCOMPARE(le16(header, 20), 1);
        QCOMPARE(le16(header, 22), channels);
        QCOMPARE(le32(header, 24), quint32(rate));
        // Bytes per second; 16 kHz, 16-bit stereo gives 16000 * 2 * 16 / 8 = 64000.
        QCOMPARE(le32(header, 28), quint32(rate * channels * bits / 8));
        QCOMPARE(le16(header, 32), channels * bits / 8);
        QCOMPARE(le16(header, 34), bits);
        QCOMPARE(header.mid(36, 4), QByteArray("data"));
        QCOMPARE(le32(header, 40), 1000u);
    }

    void codesOutsideTheListHaveNoFormat()
    {
        // 3 and 40 lie directly beside 4 and 39, the lowest and highest codes in the rows above.
        QVERIFY(!WaveFormat::fromCode(3));
        QVERIFY(!WaveFormat::fromCode(40));
    }

    void samplesAreResampledAndWrittenInTheFormat()
    {
        const QByteArray second = monoPcm(16384, 22050);
        // One second keeps its length in every format.
        const QByteArray cd8Stereo = WaveFormat{44100, 8, 2}.fromMonoPcm16(second, 22050);
        QCOMPARE(cd8Stereo.size(), 44100 * 2);
        // 16384 is half of full scale, which in unsigned 8-bit is 128 + 64 = 192, or 0xC0.
        QVERIFY(cd8Stereo.count(char(0xC0)) == cd8Stereo.size()); // 8-bit samples are unsigned
        const QByteArray file = WaveFormat{8000, 16, 1}.file(second, 22050);
        QCOMPARE(file.size(), 44 + 8000 * 2);
        QCOMPARE(le32(file, 40), quint32(8000 * 2));
        // The negative half is 128 - 64 = 64, or 0x40; at an equal rate four frames stay four.
        QCOMPARE((WaveFormat{8000, 8, 1}.fromMonoPcm16(monoPcm(-16384, 4), 8000)), QByteArray(4, char(0x40)));

        // Between two samples the new one lies on the line joining them.
        QByteArray ramp = monoPcm(0, 1) + monoPcm(1000, 1);
        // Twice the rate makes four frames out of two, at input positions 0, 0.5, 1 and 1.5. The
        // last has no right neighbour and repeats 1000, and every frame is written once per
        // channel.
        const QByteArray doubled = WaveFormat{16000, 16, 2}.fromMonoPcm16(ramp, 8000);
        QCOMPARE(doubled.size(), 4 * 2 * 2);
        const qint16 expected[] = {0, 0, 500, 500, 1000, 1000, 1000, 1000};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(qFromLittleEndian<qint16>(doubled.constData() + i * 2), expected[i]);
    }
};

QTEST_GUILESS_MAIN(WaveFormatTest)
#include "waveformat_test.moc"
