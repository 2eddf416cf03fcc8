#pragma once

#include <QByteArray>

// A WAV file's bytes around 16-bit little-endian PCM samples.
QByteArray wavFromPcm16(const QByteArray &pcm, int sampleRate, int channels = 1);

// Samples of a sine tone at 8000 amplitude, as 16-bit little-endian PCM.
QByteArray sinePcm16(double frequency, double seconds, int sampleRate);
