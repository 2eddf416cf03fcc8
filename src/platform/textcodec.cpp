#include "platform/textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace TextCodec {

namespace {
constexpr char utf8Bom[] = "\xEF\xBB\xBF";

// Opening a converter costs far more than a short text: each thread keeps
// one of each, stateless, so every call converts its text alone.
QStringDecoder &decoder()
{
    thread_local QStringDecoder d("GB18030", QStringConverter::Flag::Stateless);
    return d;
}

QStringEncoder &encoder()
{
    thread_local QStringEncoder e("GB18030", QStringConverter::Flag::Stateless);
    return e;
}
} // namespace

bool hasUtf8Bom(QByteArrayView bytes)
{
    return bytes.startsWith(QByteArrayView(utf8Bom, 3));
}

QString decode(QByteArrayView bytes)
{
    if (hasUtf8Bom(bytes))
        return QString::fromUtf8(bytes.sliced(3));
    // GB18030 keeps ASCII as it is, and most lines of a list are ASCII.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    return decoder().decode(bytes);
}

QByteArray encode(QStringView text)
{
    return encoder().encode(text);
}

qsizetype byteLength(QStringView text)
{
    return encode(text).size();
}

QString truncateToBytes(const QString &text, qsizetype maxBytes)
{
    if (maxBytes <= 0)
        return {};
    if (text.size() * 4 <= maxBytes || byteLength(text) <= maxBytes)
        return text;
    qsizetype used = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype step = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const qsizetype bytes = text.at(i).unicode() < 0x80 ? 1 : byteLength(QStringView(text).mid(i, step));
        if (used + bytes > maxBytes)
            break;
        used += bytes;
        i += step;
    }
    return text.left(i);
}

} // namespace TextCodec
