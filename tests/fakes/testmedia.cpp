#include "fakes/testmedia.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace {
void appendLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

bool TestMedia::writeWav(const QString &path, double seconds, int sampleRate)
{
    const quint32 samples = static_cast<quint32>(seconds * sampleRate);
    const quint32 dataBytes = samples * 2;
    QByteArray out;
    out.append("RIFF");
    appendLe32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    appendLe32(out, 16);
    appendLe16(out, 1); // PCM
    appendLe16(out, 1); // mono
    appendLe32(out, static_cast<quint32>(sampleRate));
    appendLe32(out, static_cast<quint32>(sampleRate) * 2);
    appendLe16(out, 2);
    appendLe16(out, 16);
    out.append("data");
    appendLe32(out, dataBytes);
    for (quint32 i = 0; i < samples; ++i) {
        const double value = std::sin(2 * std::numbers::pi * 440.0 * i / sampleRate) * 8000;
        appendLe16(out, static_cast<quint16>(static_cast<qint16>(value)));
    }
    return writeAll(path, out);
}

bool TestMedia::writeRandomBytes(const QString &path, int size)
{
    QByteArray out(size, Qt::Uninitialized);
    for (char &byte : out)
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return writeAll(path, out);
}

bool TestMedia::writeY4m(const QString &path, int width, int height, int frames, int framesPerSecond)
{
    QByteArray out = QStringLiteral("YUV4MPEG2 W%1 H%2 F%3:1 Ip A1:1 C420jpeg\n")
                         .arg(width)
                         .arg(height)
                         .arg(framesPerSecond)
                         .toLatin1();
    const int luma = width * height;
    const int chroma = (width / 2) * (height / 2);
    for (int f = 0; f < frames; ++f) {
        out.append("FRAME\n");
        out.append(QByteArray(luma, static_cast<char>(128)));
        out.append(QByteArray(chroma * 2, static_cast<char>(128)));
    }
    return writeAll(path, out);
}
