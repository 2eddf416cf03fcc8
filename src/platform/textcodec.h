#pragma once

#include <QByteArray>
#include <QString>

// The code page of every INI and text file: GB18030, which is byte for byte
// GBK for every character GBK has. A file that starts with a UTF-8 byte-order
// mark is read as UTF-8 instead.
namespace TextCodec {

QString decode(QByteArrayView bytes);
QByteArray encode(QStringView text);

// Length of a text in code-page bytes (a Chinese character counts 2).
qsizetype byteLength(QStringView text);

// The longest start of a text that fits in maxBytes code-page bytes; never
// splits a character.
QString truncateToBytes(const QString &text, qsizetype maxBytes);

bool hasUtf8Bom(QByteArrayView bytes);

} // namespace TextCodec
