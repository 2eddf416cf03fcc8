#pragma once

#include <QByteArray>
#include <QString>

// The code page of every INI and text file: GB18030, which is byte for byte
// GBK for every character GBK has. A file that starts with a UTF-8 byte-order
// mark is read as UTF-8 instead; a mark anywhere else is plain bytes.
namespace TextCodec {

// A whole file's bytes as text. readable, when given, becomes false when
// the bytes hold a sequence the encoding cannot read or a control character
// other than tab, CR and LF: bytes that are not text.
QString decode(QByteArrayView bytes, bool *readable = nullptr);
// One line of a file, in UTF-8 or the code page; no byte-order mark is looked
// for. readable as above, where CR and LF count as control characters too.
QString decodeLine(QByteArrayView bytes, bool utf8, bool *readable = nullptr);
// Many lines at once, as decodeLine() would read each: no byte-order mark is
// looked for, and CR and LF do not make the text unreadable.
QString decodeLines(QByteArrayView bytes, bool utf8, bool *readable = nullptr);
QByteArray encode(QStringView text);

// True for a control character (Unicode's category Cc: U+0000..U+001F and
// U+007F..U+009F), tested without a table lookup: it runs over every
// character a list file holds.
constexpr bool isControl(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

// Length of a text in code-page bytes (a Chinese character counts 2).
qsizetype byteLength(QStringView text);

// The longest start of a text that fits in maxBytes code-page bytes; never
// splits a character.
QString truncateToBytes(const QString &text, qsizetype maxBytes);

bool hasUtf8Bom(QByteArrayView bytes);

// An imported text file's bytes as text: UTF-8 when they start with a
// byte-order mark, or when they are valid UTF-8 and hold a sequence that is
// not also code-page text: a character of three or four bytes, as Chinese
// takes in UTF-8 (every two-byte sequence is also a code-page pair); else
// the code page. So a code-page file holding only "联通" or "同学", which
// fits UTF-8's two-byte pattern, stays code page.
QString decodeImported(QByteArrayView bytes);

} // namespace TextCodec
