#include "platform/mediaurl.h"

#include <QFileInfo>
#include <QStringList>

bool isStreamAddress(const QString &entry)
{
    static const QStringList schemes = {
        QStringLiteral("mms"), QStringLiteral("mmsh"), QStringLiteral("mmst"), QStringLiteral("http"),
        QStringLiteral("https"), QStringLiteral("rtsp"), QStringLiteral("rtmp"),
    };
    const qsizetype colon = entry.indexOf(QStringLiteral("://"));
    if (colon <= 0 || colon + 3 >= entry.size())
        return false;
    return schemes.contains(entry.left(colon), Qt::CaseInsensitive);
}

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

bool isAudioItem(const QString &entry)
{
    static const QStringList audioEndings = {
        QStringLiteral(".mid"), QStringLiteral(".mp3"), QStringLiteral(".wav"), QStringLiteral(".wma"),
        QStringLiteral(".flac"), QStringLiteral(".ape"), QStringLiteral(".cue"),
    };
    if (entry.isEmpty() || entry.startsWith(QStringLiteral("mms:"), Qt::CaseInsensitive))
        return true;
    for (const QString &ending : audioEndings) {
        if (entry.endsWith(ending, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
