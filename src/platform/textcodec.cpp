#include "platform/textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <memory>

namespace TextCodec {

namespace {
constexpr char utf8Bom[] = "\xEF\xBB\xBF";
// A UTF-8 mark after the file's first bytes is a character like any other.
constexpr auto markKept = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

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
        if (!isControl(c) || c == QLatin1Char('\t'))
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
        QStringDecoder utf8Decoder(QStringConverter::Utf8, markKept);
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

// Whether the bytes are valid UTF-8 (no overlong form, no surrogate, nothing
// past U+10FFFF) holding a sequence of three or four bytes.
bool utf8WithLongSequence(QByteArrayView bytes)
{
    bool longSequence = false;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const uchar lead = uchar(bytes[i]);
        int tail = 0;
        uchar low = 0x80, high = 0xBF; // range of the first continuation byte
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            tail = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            tail = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            tail = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + tail >= size)
            return false;
        for (int k = 1; k <= tail; ++k) {
            const uchar c = uchar(bytes[i + k]);
            if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF))
                return false;
        }
        longSequence = longSequence || tail > 1;
        i += tail + 1;
    }
    return longSequence;
}
} // namespace

QString decodeImported(QByteArrayView bytes)
{
    if (hasUtf8Bom(bytes))
        return decode(bytes);
    // Every two-byte UTF-8 sequence is also a code-page character's pair.
    return decodeText(bytes, utf8WithLongSequence(bytes), true, nullptr);
}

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

QString decodeLines(QByteArrayView bytes, bool utf8, bool *readable)
{
    return decodeText(bytes, utf8, true, readable);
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
