/*
 * Each writer here builds its whole file in memory and hands it to writeAll, so a single result
 * tells a test whether its fixture is there in full.
 */
#include "fakes/testmedia.h"

#include "platform/wavfile.h"

#include <QFile>
#include <QRandomGenerator>

namespace {
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write, as on a full disk, counts as failure just like a file that cannot be opened.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

bool TestMedia::writeWav(const QString &path, double seconds, int sampleRate)
{
    return writeAll(path, wavFromPcm16(sinePcm16(440.0, seconds, sampleRate), sampleRate));
}

QByteArray TestMedia::randomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray out(size, Qt::Uninitialized);
    for (char &byte : out)
        byte = static_cast<char>(generator.bounded(256));
    return out;
}

bool TestMedia::writeRandomBytes(const QString &path, int size)
{
    // A new seed at each call: the content differs between runs, unlike that of randomBytes with
    // its default seed.
    return writeAll(path, randomBytes(size, QRandomGenerator::global()->generate()));
}

bool TestMedia::writeY4m(const QString &path, int width, int height, int frames, int framesPerSecond)
{
    QByteArray out = QStringLiteral("YUV4MPEG2 W%1 H%2 F%3:1 Ip A1:1 C420jpeg\n")
                         .arg(width)
                         .arg(height)
                         .arg(framesPerSecond)
                         .toLatin1();
    const int luma = width * height;
    // Each of the two chroma planes has half the width and half the height: 320x240 gives 76800
    // luma bytes and 2 * 19200 chroma bytes, 115200 a frame.
    const int chroma = (width / 2) * (height / 2);
    for (int f = 0; f < frames; ++f) {
        out.append("FRAME\n");
        out.append(QByteArray(luma, static_cast<char>(128)));
        out.append(QByteArray(chroma * 2, static_cast<char>(128)));
    }
    return writeAll(path, out);
}
