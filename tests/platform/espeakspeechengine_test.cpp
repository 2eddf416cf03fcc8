/*
 * Checks the WAV header built around raw samples, then real synthesis through EspeakSpeechEngine.
 * The engine reports failure by returning no bytes and filling the error text, so the tests look
 * at both.
 */
#include "platform/espeakspeechengine.h"
#include "platform/wavfile.h"

#include <QTest>
#include <QtEndian>

class EspeakSpeechEngineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wavHeaderDescribesThePcm()
    {
        const QByteArray pcm(400, '\1');
        const QByteArray wav = wavFromPcm16(pcm, 22050);
        // The header takes 44 bytes, and 400 bytes of samples bring the total to 444. The
        // little-endian fields read below are the sample rate at offset 24, the bits per sample at
        // 34 and the sample length at 40.
        QCOMPARE(wav.size(), 444);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 24), 22050u);
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 34), quint16(16));
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 40), 400u);
    }

    void synthesisesMandarinText()
    {
        EspeakSpeechEngine engine;
        QString error;
        const QByteArray wav = engine.synthesizeWav(QStringLiteral("现在是北京时间,9:00整"), &error);
        // Only a missing voice skips the test; an empty result with another error goes on and
        // fails below.
        if (wav.isEmpty() && error.startsWith(QStringLiteral("找不到语音")))
            QSKIP("the Mandarin voice is not installed");
        QVERIFY2(!wav.isEmpty(), qPrintable(error));
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        // Some tenths of a second of sound at least.
        QVERIFY(qFromLittleEndian<quint32>(wav.constData() + 40) > 22050u / 2);
    }

    void unknownVoiceIsAnError()
    {
        EspeakSpeechEngine engine(QStringLiteral("xx-no-such-voice"));
        QString error;
        QVERIFY(engine.synthesizeWav(QStringLiteral("a"), &error).isEmpty());
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(EspeakSpeechEngineTest)
#include "espeakspeechengine_test.moc"
