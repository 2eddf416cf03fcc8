#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// A PCM format of WAV output: one of the speech console's 36 output formats,
// named by its format code, 4 ("SAFT8kHz8BitMono") to 39
// ("SAFT48kHz16BitStereo"): rates 8, 11, 12, 16, 22, 24, 32, 44 and 48 kHz
// rising, each with 8-bit mono, 8-bit stereo, 16-bit mono and 16-bit stereo.
struct WaveFormat {
    int sampleRate = 16000;
    int bitsPerSample = 16;
    int channels = 2;

    // nullopt for a code outside 4 to 39.
    static std::optional<WaveFormat> fromCode(int code);

    int blockAlign() const { return channels * bitsPerSample / 8; }
    int byteRate() const { return sampleRate * blockAlign(); }

    // The 44-byte header of a WAV file whose sample data takes dataBytes.
    QByteArray header(quint32 dataBytes) const;

    // Mono 16-bit little-endian samples at sourceRate, resampled (linear)
    // and written as this format's sample data: 8-bit samples unsigned,
    // stereo with the same sample on both sides.
    QByteArray fromMonoPcm16(const QByteArray &pcm, int sourceRate) const;
    // A whole WAV file of those samples in this format.
    QByteArray file(const QByteArray &pcm, int sourceRate) const;

    bool operator==(const WaveFormat &) const = default;
};
