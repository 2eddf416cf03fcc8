#include "platform/textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <memory>

namespace TextCodec {

namespace {
constexpr char utf8Bom[] = "\xEF\xBB\xBF";

// Opening a converter costs far more than a short text: each thread keeps
// one of each, stateless, so every call converts its text alone.
// An error stays with a decoder (resetting does not clear it), so a decoder
// that met one is dropped and the next text gets a new one.
std::unique_ptr<QStringDecoder> &decoder()
{
    thread_local std::unique_ptr<QStringDecoder> d;
    if (!d)
        d = std::make_unique<QStringDecoder>("GB18030", QStringConverter::Flag::Stateless);
    return d;
}

QStringEncoder &encoder()
{
    thread_local QStringEncoder e("GB18030", QStringConverter::Flag::Stateless);
    return e;
}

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
    QString text;
    bool error = false;
    if (utf8) {
        QStringDecoder utf8Decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text = utf8Decoder.decode(bytes);
        error = utf8Decoder.hasError();
    } else if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; })) {
        // GB18030 keeps ASCII as it is, and most lines of a list are ASCII.
        text = QString::fromLatin1(bytes);
    } else {
        std::unique_ptr<QStringDecoder> &gb = decoder();
        text = gb->decode(bytes);
        error = gb->hasError();
        if (error)
            gb.reset();
    }
    if (readable)
        *readable = !error && !holdsControl(text, lineBreaksAllowed);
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
