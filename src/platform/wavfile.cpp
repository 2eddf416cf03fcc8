/*
 * Wraps raw 16-bit samples into a WAV file and generates a plain sine tone in the same sample
 * layout.
 */
#include "platform/wavfile.h"

#include "platform/speechaudioformat.h"

#include <QtEndian>

#include <cmath>
#include <numbers>

QByteArray wavFromPcm16(const QByteArray &pcm, int sampleRate, int channels)
{
    return wavHeader(sampleRate, channels, 16, quint32(pcm.size())) + pcm;
}

QByteArray sinePcm16(double frequency, double seconds, int sampleRate)
{
    // A fraction of a sample is dropped: 0.5 s at 16000 Hz gives 8000 samples, so 16000 bytes.
    const auto samples = static_cast<qsizetype>(seconds * sampleRate);
    QByteArray pcm;
    pcm.reserve(samples * 2);
    for (qsizetype i = 0; i < samples; ++i) {
        const double value = std::sin(2 * std::numbers::pi * frequency * double(i) / sampleRate) * 8000;
        char raw[2];
        qToLittleEndian(static_cast<qint16>(value), raw);
        pcm.append(raw, 2);
    }
    return pcm;
}
