/*
 * Holds the table of speech output formats and turns 16-bit mono samples into a complete WAV file
 * in one of them. wavInFormat() sets up a libswresample converter, runs all the input through it
 * in one call, drains what the converter still holds, and puts the result of wavHeader() in front.
 * The header comes last because it needs the final byte count. Codes are handed out in loop order,
 * and speechAudioFormat() relies on that to find a format by index.
 */
#include "platform/speechaudioformat.h"

#include <QtEndian>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace {
QList<SpeechAudioFormat> buildFormats()
{
    struct Rate {
        int kHz;
        int hertz;
    };
    const Rate rates[] = {{8, 8000},   {11, 11025}, {12, 12000}, {16, 16000}, {22, 22050},
                          {24, 24000}, {32, 32000}, {44, 44100}, {48, 48000}};
    QList<SpeechAudioFormat> formats;
    // The loop order defines the codes: changing it or the rates renumbers the formats. 16 kHz is
    // the fourth rate, so its four codes start at 4 + 3 * 4 = 16, and 16-bit stereo, the last of
    // them, is 19.
    int code = 4;
    for (const Rate &rate : rates) {
        for (int bits : {8, 16}) {
            for (int channels : {1, 2}) {
                const QString name = QStringLiteral("SAFT%1kHz%2Bit%3")
                                         .arg(rate.kHz)
                                         .arg(bits)
                                         .arg(channels == 1 ? QStringLiteral("Mono") : QStringLiteral("Stereo"));
                formats.append({name, code++, rate.hertz, channels, bits});
            }
        }
    }
    return formats;
}

void putLe32(QByteArray &bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void putLe16(QByteArray &bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

} // namespace

QByteArray wavHeader(int sampleRate, int channels, int bits, quint32 dataBytes)
{
    // Bytes of one sample across all channels: 16-bit stereo gives 4, and at 16000 Hz a byte rate
    // of 64000.
    const int blockAlign = channels * bits / 8;
    QByteArray header;
    header.reserve(44);
    header.append("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 plus the samples.
    putLe32(header, 36 + dataBytes);
    header.append("WAVEfmt ", 8);
    putLe32(header, 16);
    putLe16(header, 1); // PCM
    putLe16(header, quint16(channels));
    putLe32(header, quint32(sampleRate));
    putLe32(header, quint32(sampleRate * blockAlign));
    putLe16(header, quint16(blockAlign));
    putLe16(header, quint16(bits));
    header.append("data", 4);
    putLe32(header, dataBytes);
    return header;
}

const QList<SpeechAudioFormat> &speechAudioFormats()
{
    // Built once and never changed, so pointers from speechAudioFormat() stay valid while the
    // program runs.
    static const QList<SpeechAudioFormat> formats = buildFormats();
    return formats;
}

const SpeechAudioFormat *speechAudioFormat(int code)
{
    const QList<SpeechAudioFormat> &formats = speechAudioFormats();
    const int index = code - 4;
    return index >= 0 && index < formats.size() ? &formats[index] : nullptr;
}

QByteArray wavInFormat(const QByteArray &pcm16Mono, int sampleRate, const SpeechAudioFormat &format, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    AVChannelLayout in{};
    AVChannelLayout out{};
    av_channel_layout_default(&in, 1);
    av_channel_layout_default(&out, format.channels);
    // Both formats are interleaved, so a single output pointer serves stereo as well as mono.
    const AVSampleFormat outFormat = format.bits == 8 ? AV_SAMPLE_FMT_U8 : AV_SAMPLE_FMT_S16;
    SwrContext *swr = nullptr;
    if (swr_alloc_set_opts2(&swr, &out, outFormat, format.sampleRate, &in, AV_SAMPLE_FMT_S16, sampleRate, 0, nullptr)
            < 0
        || swr_init(swr) < 0) {
        swr_free(&swr);
        return fail(QStringLiteral("无法转换为 ") + format.name);
    }
    const int inSamples = int(pcm16Mono.size() / 2);
    // An upper bound with some room to spare, counted in samples per channel.
    const int room = int(swr_get_out_samples(swr, inSamples)) + 64;
    const int frameBytes = format.channels * format.bits / 8;
    QByteArray data(qsizetype(room) * frameBytes, Qt::Uninitialized);
    auto *input = reinterpret_cast<const uint8_t *>(pcm16Mono.constData());
    auto *output = reinterpret_cast<uint8_t *>(data.data());
    int done = swr_convert(swr, &output, room, &input, inSamples);
    // A negative count is an error. Otherwise output moves past what was written, and the call
    // with null input fetches the samples the resampler has held back; without it the end of the
    // speech would be cut off.
    if (done >= 0) {
        output += qsizetype(done) * frameBytes;
        const int tail = swr_convert(swr, &output, room - done, nullptr, 0);
        done = tail < 0 ? tail : done + tail;
    }
    swr_free(&swr);
    if (done < 0)
        return fail(QStringLiteral("无法转换为 ") + format.name);
    // Drops the unused, uninitialised rest of the buffer, so the header counts only real samples.
    data.truncate(qsizetype(done) * frameBytes);
    return wavHeader(format.sampleRate, format.channels, format.bits, quint32(data.size())) + data;
}
