/*
 * Tests play-list entries by their text, looking on disk only when one is no stream address.
 */
#include "platform/mediaurl.h"

#include <QFileInfo>

bool isPlayableEntry(const QString &entry)
{
    if (entry.isEmpty())
        return false;
    return isStreamAddress(entry) || QFileInfo(entry).isFile();
}

bool beginsWithMms(const QString &entry)
{
    return entry.startsWith(QStringLiteral("mms"), Qt::CaseInsensitive);
}
