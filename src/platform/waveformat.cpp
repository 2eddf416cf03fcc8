/*
 * Turns a speech format code into rate, sample width and channels, and builds WAV bytes in that
 * format. A whole file is made by converting the mono input first, because the header needs the
 * size of the converted data. Numbers wider than a byte are written little-endian, as WAV
 * requires, whatever the machine's own byte order.
 */
#include "platform/waveformat.h"

#include <QtEndian>

#include <array>
#include <cmath>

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

qint16 sampleAt(const uchar *samples, qsizetype index)
{
    // The cast to 16 bits brings the sign back: bytes 00 80 combine to 32768 and become -32768.
    return qint16(samples[index * 2] | samples[index * 2 + 1] << 8);
}
} // namespace

std::optional<WaveFormat> WaveFormat::fromCode(int code)
{
    static constexpr std::array<int, 9> rates = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    // Codes run in groups of four per rate. Code 22 gives index 18: 18 / 4 = 4 picks 22050 Hz, and
    // 18 % 4 = 2 means 16-bit mono.
    const int index = code - 4;
    if (index < 0 || index >= int(rates.size()) * 4)
        return std::nullopt;
    const int kind = index % 4;
    return WaveFormat{rates[std::size_t(index / 4)], kind < 2 ? 8 : 16, kind % 2 ? 2 : 1};
}

QByteArray WaveFormat::header(quint32 dataBytes) const
{
    QByteArray bytes;
    bytes.reserve(44);
    bytes.append("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
    appendLe32(bytes, 36 + dataBytes);
    bytes.append("WAVEfmt ", 8);
    appendLe32(bytes, 16);
    appendLe16(bytes, 1); // PCM
    appendLe16(bytes, quint16(channels));
    appendLe32(bytes, quint32(sampleRate));
    appendLe32(bytes, quint32(byteRate()));
    appendLe16(bytes, quint16(blockAlign()));
    appendLe16(bytes, quint16(bitsPerSample));
    bytes.append("data", 4);
    appendLe32(bytes, dataBytes);
    return bytes;
}

QByteArray WaveFormat::fromMonoPcm16(const QByteArray &pcm, int sourceRate) const
{
    const qsizetype sourceFrames = pcm.size() / 2;
    if (sourceFrames == 0 || sourceRate <= 0)
        return {};
    // The product is taken in 64 bits before dividing, and the fraction is dropped, which keeps
    // every position below within the source.
    const qsizetype frames = qsizetype(qint64(sourceFrames) * sampleRate / sourceRate);
    const auto *samples = reinterpret_cast<const uchar *>(pcm.constData());
    QByteArray data;
    data.reserve(frames * blockAlign());
    const double step = double(sourceRate) / sampleRate;
    for (qsizetype i = 0; i < frames; ++i) {
        const double at = double(i) * step;
        const auto before = qsizetype(at);
        // The last sample has no successor and is blended with itself. From 8000 to 16000 Hz, 3
        // source frames become 6; frame 5 lies at 2.5 and uses sample 2 twice.
        const qsizetype after = std::min(before + 1, sourceFrames - 1);
        const double share = at - double(before);
        const auto value = qint16(std::lround(sampleAt(samples, before) * (1 - share) + sampleAt(samples, after) * share));
        for (int c = 0; c < channels; ++c) {
            // The upper byte moves from signed to unsigned: -32768 becomes 0, silence 128 and
            // 32767 becomes 255.
            if (bitsPerSample == 8)
                data.append(char(quint8((value >> 8) + 128)));
            else
                appendLe16(data, quint16(value));
        }
    }
    return data;
}

QByteArray WaveFormat::file(const QByteArray &pcm, int sourceRate) const
{
    const QByteArray data = fromMonoPcm16(pcm, sourceRate);
    return header(quint32(data.size())) + data;
}
