#include "fakes/tempprogramfolder.h"
#include "frame/resourcerelease.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QTest>
#include <QtEndian>

namespace {
const QString toneResource = QStringLiteral(":/tollanix/TONE.wav");

quint32 u32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
} // namespace

class ResourceReleaseTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void releasesTheToneAsMonoPcmOfThreeSeconds()
    {
        TempProgramFolder folder;
        QVERIFY(resFileRelease(QStringLiteral("TONE.wav"), toneResource));
        const QByteArray wav = folder.readBytes(QStringLiteral("TONE.wav"));
        QCOMPARE(wav.size(), 96044);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(u32(wav, 4), quint32(96044 - 8));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(wav, 16), quint32(16));
        QCOMPARE(u16(wav, 20), quint16(1));     // PCM
        QCOMPARE(u16(wav, 22), quint16(1));     // one channel
        QCOMPARE(u32(wav, 24), quint32(16000)); // samples per second
        QCOMPARE(u32(wav, 28), quint32(32000)); // bytes per second
        QCOMPARE(u16(wav, 32), quint16(2));     // block align
        QCOMPARE(u16(wav, 34), quint16(16));    // bits per sample
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        QCOMPARE(u32(wav, 40), quint32(96000));
    }

    void toneIsAudibleAndEndsInSilence()
    {
        TempProgramFolder folder;
        QVERIFY(resFileRelease(QStringLiteral("TONE.wav"), toneResource));
        const QByteArray wav = folder.readBytes(QStringLiteral("TONE.wav"));
        int peak = 0;
        // Samples start after the 44-byte header and take two bytes each; at + 1 keeps the last
        // read inside the array. Widening to int before qAbs matters, as -32768 has no positive
        // counterpart in 16 bits.
        for (int at = 44; at + 1 < wav.size(); at += 2)
            peak = qMax(peak, qAbs(int(qFromLittleEndian<qint16>(wav.constData() + at))));
        // The upper bound rules out full scale, so a clipped tone fails; the message shows the
        // peak that was found.
        QVERIFY2(peak > 8000 && peak < 32767, qPrintable(QString::number(peak)));
        // The last sample must be close to zero, or the tone would stop with a click.
        QCOMPARE(qAbs(int(qFromLittleEndian<qint16>(wav.constData() + wav.size() - 2))) < 50, true);
    }

    // Whatever its content or the letter case of its name, the tone that is
    // there stays, and it is the one the station plays.
    void existingFileIsNeverReplaced_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("own tone") << QStringLiteral("TONE.wav") << QByteArray("my own tone");
        QTest::newRow("empty file") << QStringLiteral("TONE.wav") << QByteArray();
        QTest::newRow("forerunner's lower case") << QStringLiteral("tone.wav") << QByteArray("old tone");
        QTest::newRow("mixed case") << QStringLiteral("Tone.WAV") << QByteArray("old tone");
    }

    void existingFileIsNeverReplaced()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        TempProgramFolder folder;
        folder.writeBytes(name, bytes);
        // Finding a file already there counts as success, even when it is empty.
        QVERIFY(resFileRelease(QStringLiteral("TONE.wav"), toneResource));
        // Comparing the whole listing also catches a second TONE.wav written beside tone.wav,
        // which a case-sensitive file system would allow.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
        QCOMPARE(folder.readBytes(name), bytes);
        QCOMPARE(programFileAnyCase(QStringLiteral("TONE.wav")), folder.file(name));
    }

    // Of the names in other letter cases, the first file in name order; a folder is passed over.
    void anyCaseGivesTheFirstFileInNameOrder()
    {
        TempProgramFolder folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("TONE.WAV")));
        folder.writeBytes(QStringLiteral("tone.wav"), "old tone");
        folder.writeBytes(QStringLiteral("Tone.wav"), "older tone");
        QCOMPARE(programFileAnyCase(QStringLiteral("TONE.wav")), folder.file(QStringLiteral("Tone.wav")));
    }

    void missingResourceWritesNothingAndSaysSo()
    {
        TempProgramFolder folder;
        QString error;
        // The error text is an optional last argument; the other tests leave it out.
        QVERIFY(!resFileRelease(QStringLiteral("Mswinsck.ocx"), QStringLiteral(":/tollanix/Mswinsck.ocx"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!folder.exists(QStringLiteral("Mswinsck.ocx")));
    }
};

QTEST_GUILESS_MAIN(ResourceReleaseTest)
#include "resourcerelease_test.moc"
