#pragma once

#include "platform/speechvoice.h"

#include <QStringList>

// A voice that speaks nothing: it records the calls ("voice:<i>", "rate:<n>",
// "volume:<n>", "speak:<flags>:<text>", "purge", "pause", "resume",
// "skip:<n>", "output:<i>"), fails what the test says, and fires only the
// events the test emits through its signals.
class FakeSpeechVoice final : public SpeechVoice {
public:
    QStringList voices() const override { return voiceList; }
    int voiceIndex() const override { return m_voice; }
    bool setVoice(int index, QString *error) override
    {
        calls.append(QStringLiteral("voice:%1").arg(index));
        if (index < 0 || index >= voiceList.size())
            return fail(QStringLiteral("no voice %1").arg(index), error);
        m_voice = index;
        return true;
    }
    int rate() const override { return m_rate; }
    void setRate(int rate) override
    {
        calls.append(QStringLiteral("rate:%1").arg(rate));
        m_rate = rate;
    }
    int volume() const override { return m_volume; }
    void setVolume(int volume) override
    {
        calls.append(QStringLiteral("volume:%1").arg(volume));
        m_volume = volume;
    }
    int speak(const QString &text, int flags, QString *error) override
    {
        calls.append(QStringLiteral("speak:%1:%2").arg(flags).arg(text));
        texts.append(text);
        if (!speakFailure.isEmpty()) {
            fail(speakFailure, error);
            return 0;
        }
        return ++streams;
    }
    void purge() override { calls.append(QStringLiteral("purge")); }
    void pause() override { calls.append(QStringLiteral("pause")); }
    void resume() override { calls.append(QStringLiteral("resume")); }
    int skipSentences(int count, QString *error) override
    {
        calls.append(QStringLiteral("skip:%1").arg(count));
        if (!skipFailure.isEmpty()) {
            fail(skipFailure, error);
            return -1;
        }
        return count;
    }
    // Records the request; the test answers it through waveWritten.
    bool synthesizeWave(const QString &text, int flags, int formatCode, const QString &path, QString *error) override
    {
        calls.append(QStringLiteral("wave:%1:%2:%3").arg(flags).arg(formatCode).arg(text));
        wavePath = path;
        return speakFailure.isEmpty() || fail(speakFailure, error);
    }
    QStringList audioOutputs() const override { return outputList; }
    bool setAudioOutput(int index, QString *error) override
    {
        calls.append(QStringLiteral("output:%1").arg(index));
        if (index >= outputList.size())
            return fail(QStringLiteral("no output %1").arg(index), error);
        return true;
    }

    QStringList voiceList{QStringLiteral("VW Hui"), QStringLiteral("VW Lily"), QStringLiteral("VW Liang"),
                          QStringLiteral("ScanSoft Sin-Ji_Full_22kHz")};
    QStringList outputList{QStringLiteral("Autoselect device")};
    QString speakFailure;
    QString skipFailure;
    QStringList calls;
    QStringList texts; // every text given to speak
    QString wavePath;  // where the last WAV file was asked for
    int streams = 0;

    // The sound of the last stream starts and ends.
    void soundWholeStream()
    {
        Q_EMIT StartStream(streams, 0);
        Q_EMIT EndStream(streams, 0);
    }

private:
    static bool fail(const QString &why, QString *error)
    {
        if (error)
            *error = why;
        return false;
    }
    int m_voice = 0;
    int m_rate = 0;
    int m_volume = 100;
};
