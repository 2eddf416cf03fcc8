#include "platform/wavfile.h"

#include <QtEndian>

#include <cmath>
#include <numbers>

namespace {
void appendLe32(QByteArray &bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void appendLe16(QByteArray &bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}
} // namespace

QByteArray wavFromPcm16(const QByteArray &pcm, int sampleRate, int channels)
{
    QByteArray wav;
    wav.reserve(44 + pcm.size());
    wav.append("RIFF", 4);
    appendLe32(wav, quint32(36 + pcm.size()));
    wav.append("WAVEfmt ", 8);
    appendLe32(wav, 16);
    appendLe16(wav, 1); // PCM
    appendLe16(wav, quint16(channels));
    appendLe32(wav, quint32(sampleRate));
    appendLe32(wav, quint32(sampleRate * channels * 2));
    appendLe16(wav, quint16(channels * 2));
    appendLe16(wav, 16);
    wav.append("data", 4);
    appendLe32(wav, quint32(pcm.size()));
    wav.append(pcm);
    return wav;
}

QByteArray sinePcm16(double frequency, double seconds, int sampleRate)
{
    const auto samples = static_cast<qsizetype>(seconds * sampleRate);
    QByteArray pcm;
    pcm.reserve(samples * 2);
    for (qsizetype i = 0; i < samples; ++i) {
        const double value = std::sin(2 * std::numbers::pi * frequency * double(i) / sampleRate) * 8000;
        appendLe16(pcm, static_cast<quint16>(static_cast<qint16>(value)));
    }
    return pcm;
}
