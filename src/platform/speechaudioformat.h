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

// A WAV file of 16-bit mono PCM at sampleRate, resampled and converted to
// the format (8-bit samples are unsigned, as WAV wants). Empty on failure,
// with the reason in error.
QByteArray wavInFormat(const QByteArray &pcm16Mono, int sampleRate, const SpeechAudioFormat &format, QString *error);
