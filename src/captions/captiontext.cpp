/*
 * Measures captions in code-page bytes and strips line separators and tabs: 255 bytes pass, 256
 * are too long.
 */
#include "captions/captiontext.h"

#include "platform/textcodec.h"

namespace CaptionText {

bool tooLong(QStringView text)
{
    return TextCodec::byteLength(text) >= TooLongBytes;
}

QString oneLine(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\t'));
    text.remove(QChar(0x2028));
    text.remove(QChar(0x2029));
    return text;
}

} // namespace CaptionText
