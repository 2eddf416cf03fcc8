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
QByteArray encode(QStringView text);

// Length of a text in code-page bytes (a Chinese character counts 2).
qsizetype byteLength(QStringView text);

// The longest start of a text that fits in maxBytes code-page bytes; never
// splits a character.
QString truncateToBytes(const QString &text, qsizetype maxBytes);

bool hasUtf8Bom(QByteArrayView bytes);

} // namespace TextCodec
