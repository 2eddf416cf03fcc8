#pragma once

#include <QByteArray>
#include <QString>

// Media fixtures made on the spot; nothing is downloaded.
namespace TestMedia {

// A mono 16-bit PCM WAV file of a 440 Hz tone.
bool writeWav(const QString &path, double seconds, int sampleRate = 8000);

// Bytes of a seeded generator: the same garbage at every run.
QByteArray randomBytes(int size, quint32 seed = 1);

// A file of random bytes: a medium no player can open.
bool writeRandomBytes(const QString &path, int size = 64 * 1024);

// An uncompressed YUV4MPEG2 video of grey frames.
bool writeY4m(const QString &path, int width, int height, int frames, int framesPerSecond = 25);

} // namespace TestMedia
