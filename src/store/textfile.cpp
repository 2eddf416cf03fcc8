/*
 * Reads and writes whole text files, leaving the encoding to TextCodec and the file access to
 * FileBytes.
 */
#include "store/textfile.h"

#include "platform/filebytes.h"
#include "platform/textcodec.h"

namespace TextFile {

std::optional<QString> read(const QString &path)
{
    const auto bytes = FileBytes::read(path);
    if (!bytes)
        return std::nullopt;
    bool readable = true;
    QString text = TextCodec::decode(*bytes, &readable);
    if (!readable)
        return std::nullopt;
    return text;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    // The last line gets its break too, and an empty list makes a file of 0 bytes.
    for (const QString &line : lines) {
        bytes += TextCodec::encode(line);
        bytes += "\r\n";
    }
    return FileBytes::write(path, bytes, error);
}

} // namespace TextFile
