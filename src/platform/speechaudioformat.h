#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One of the 36 PCM output formats a speech can be written in, named and
// numbered as the station's files and windows know them: "SAFT16kHz16BitStereo"
// is code 19. The 11, 22 and 44 kHz rates are 11025, 22050 and 44100 Hz.
struct SpeechAudioFormat {
    QString name;
    int code = 0;
    int sampleRate = 0;
    int channels = 0;
    int bits = 0;
};

// All 36, in rising rate, each rate as 8-bit mono, 8-bit stereo, 16-bit mono,
// 16-bit stereo: the list index is the code minus 4.
const QList<SpeechAudioFormat> &speechAudioFormats();

// The format of a code; null when no format has it.
const SpeechAudioFormat *speechAudioFormat(int code);

// The 44-byte header of a PCM WAV file whose samples take dataBytes.
QByteArray wavHeader(int sampleRate, int channels, int bits, quint32 dataBytes);

struct SwrContext;

// Converts 16-bit mono PCM at one rate into a format's samples (8-bit ones
// unsigned, as WAV wants), a piece at a time: what a piece leaves in the
// resampler comes out with the next one, the rest with finish().
class PcmConverter {
public:
    PcmConverter() = default;
    ~PcmConverter();
    PcmConverter(const PcmConverter &) = delete;
    PcmConverter &operator=(const PcmConverter &) = delete;

    // False with the reason when the conversion cannot be set up.
    bool open(int sampleRate, const SpeechAudioFormat &format, QString *error);
    // The converted samples of pcm16Mono (whole samples), or false on failure.
    bool convert(const char *pcm16Mono, qsizetype bytes, QByteArray *out);
    bool finish(QByteArray *out);

private:
    bool run(const uint8_t *input, int inSamples, QByteArray *out);
    SwrContext *m_swr = nullptr;
    int m_frameBytes = 0;
};

// A WAV file of 16-bit mono PCM at sampleRate, resampled and converted to
// the format. Empty on failure, with the reason in error.
QByteArray wavInFormat(const QByteArray &pcm16Mono, int sampleRate, const SpeechAudioFormat &format, QString *error);
