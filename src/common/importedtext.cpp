/*
 * Reads a whole file, decodes it and derives a topic from its name.
 */
#include "common/importedtext.h"

#include "platform/filebytes.h"
#include "platform/textcodec.h"

#include <QFileInfo>

std::optional<ImportedText> ImportedText::read(const QString &path)
{
    const std::optional<QByteArray> bytes = FileBytes::read(path);
    if (!bytes)
        return std::nullopt;
    const QString name = QFileInfo(path).fileName();
    // "news.txt" gives "news"; ".txt" gives an empty topic.
    return ImportedText{TextCodec::decodeImported(*bytes), name.size() > 4 ? name.chopped(4) : QString()};
}
