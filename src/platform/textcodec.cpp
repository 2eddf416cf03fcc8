#include "platform/textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace TextCodec {

namespace {
constexpr char utf8Bom[] = "\xEF\xBB\xBF";

bool holdsControl(QStringView text, bool lineBreaksAllowed)
{
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control || c == QLatin1Char('\t'))
            continue;
        if (lineBreaksAllowed && (c == QLatin1Char('\r') || c == QLatin1Char('\n')))
            continue;
        return true;
    }
    return false;
}

// Decodes without carrying state over, so a character cut at the end counts
// as unreadable rather than vanishing unnoticed.
QString decodeText(QByteArrayView bytes, bool utf8, bool lineBreaksAllowed, bool *readable)
{
    QStringDecoder decoder = utf8 ? QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless)
                                  : QStringDecoder("GB18030", QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (readable)
        *readable = !decoder.hasError() && !holdsControl(text, lineBreaksAllowed);
    return text;
}
} // namespace

bool hasUtf8Bom(QByteArrayView bytes)
{
    return bytes.startsWith(QByteArrayView(utf8Bom, 3));
}

QString decode(QByteArrayView bytes, bool *readable)
{
    const bool utf8 = hasUtf8Bom(bytes);
    return decodeText(utf8 ? bytes.sliced(3) : bytes, utf8, true, readable);
}

QString decodeLine(QByteArrayView bytes, bool utf8, bool *readable)
{
    return decodeText(bytes, utf8, false, readable);
}

QByteArray encode(QStringView text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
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
