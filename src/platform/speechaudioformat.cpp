/*
 * Builds a fixed table of PCM formats, writes WAV headers field by field and converts samples
 * through libswresample. wavInFormat() ties these together: it opens a PcmConverter, feeds it the
 * whole sound, drains it with finish() and puts a header sized from the result in front. convert()
 * and finish() return false until open() has succeeded; both append to the caller's array, so
 * pieces can be collected in one buffer.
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
    // The codes follow from the order of the table and the nesting of the loops, so a rate
    // inserted in the middle renumbers all later formats. 16 kHz is the fourth rate: after 3 * 4
    // formats its codes run from 16 to 19.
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
    // Bytes of one sample for all channels: 16-bit stereo takes 2 * 16 / 8 = 4, which at 44100 Hz
    // makes a byte rate of 176400.
    const int blockAlign = channels * bits / 8;
    QByteArray header;
    header.reserve(44);
    header.append("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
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
    // Built on the first call and kept unchanged, so the pointers speechAudioFormat() hands out
    // stay valid.
    static const QList<SpeechAudioFormat> formats = buildFormats();
    return formats;
}

const SpeechAudioFormat *speechAudioFormat(int code)
{
    const QList<SpeechAudioFormat> &formats = speechAudioFormats();
    const int index = code - 4;
    return index >= 0 && index < formats.size() ? &formats[index] : nullptr;
}

PcmConverter::~PcmConverter()
{
    swr_free(&m_swr);
}

bool PcmConverter::open(int sampleRate, const SpeechAudioFormat &format, QString *error)
{
    // Lets a converter be opened again; whatever the earlier resampler still held is lost.
    swr_free(&m_swr);
    AVChannelLayout in{};
    AVChannelLayout out{};
    av_channel_layout_default(&in, 1);
    av_channel_layout_default(&out, format.channels);
    const AVSampleFormat outFormat = format.bits == 8 ? AV_SAMPLE_FMT_U8 : AV_SAMPLE_FMT_S16;
    if (swr_alloc_set_opts2(&m_swr, &out, outFormat, format.sampleRate, &in, AV_SAMPLE_FMT_S16, sampleRate, 0,
                            nullptr) < 0 ||
        swr_init(m_swr) < 0) {
        // swr_free() also nulls the pointer, so after a failed swr_init() the other methods see no
        // context and return false.
        swr_free(&m_swr);
        if (error)
            *error = QStringLiteral("无法转换为 ") + format.name;
        return false;
    }
    m_frameBytes = format.channels * format.bits / 8;
    return true;
}

bool PcmConverter::run(const uint8_t *input, int inSamples, QByteArray *out)
{
    // An upper bound that counts samples still buffered in the resampler, so one swr_convert()
    // call has room for all its output. The array is grown to it first and then cut to the count
    // really written; on failure that is 0, which leaves the caller's earlier bytes as they were.
    const int room = int(swr_get_out_samples(m_swr, inSamples)) + 64;
    const qsizetype before = out->size();
    out->resize(before + qsizetype(room) * m_frameBytes);
    auto *output = reinterpret_cast<uint8_t *>(out->data() + before);
    const int done = swr_convert(m_swr, &output, room, input ? &input : nullptr, inSamples);
    out->resize(before + qsizetype(qMax(done, 0)) * m_frameBytes);
    return done >= 0;
}

bool PcmConverter::convert(const char *pcm16Mono, qsizetype bytes, QByteArray *out)
{
    // Two bytes make one sample, so an odd last byte is not read.
    return m_swr && run(reinterpret_cast<const uint8_t *>(pcm16Mono), int(bytes / 2), out);
}

bool PcmConverter::finish(QByteArray *out)
{
    return m_swr && run(nullptr, 0, out);
}

QByteArray wavInFormat(const QByteArray &pcm16Mono, int sampleRate, const SpeechAudioFormat &format, QString *error)
{
    PcmConverter converter;
    if (!converter.open(sampleRate, format, error))
        return QByteArray();
    QByteArray data;
    // Without finish() the last samples, still inside the resampler, would be missing from the
    // file.
    if (!converter.convert(pcm16Mono.constData(), pcm16Mono.size(), &data) || !converter.finish(&data)) {
        if (error)
            *error = QStringLiteral("无法转换为 ") + format.name;
        return QByteArray();
    }
    return wavHeader(format.sampleRate, format.channels, format.bits, quint32(data.size())) + data;
}
