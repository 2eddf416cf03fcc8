/*
 * Classifies a play-list entry by its spelling alone, without opening a file or an address.
 */
#include "platform/streamaddress.h"

#include <array>

bool isStreamAddress(const QString &text)
{
    static constexpr std::array<QLatin1StringView, 7> schemes = {
        QLatin1StringView("mms"),   QLatin1StringView("mmsh"), QLatin1StringView("mmst"), QLatin1StringView("http"),
        QLatin1StringView("https"), QLatin1StringView("rtsp"), QLatin1StringView("rtmp"),
    };
    const QString t = text.trimmed();
    const qsizetype sep = t.indexOf(QLatin1StringView("://"));
    if (sep <= 0 || sep + 3 >= t.size())
        return false;
    const QStringView scheme = QStringView(t).left(sep);
    for (const QLatin1StringView s : schemes)
        if (scheme.compare(s, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isAudioItem(const QString &text)
{
    static constexpr std::array<QLatin1StringView, 7> endings = {
        QLatin1StringView(".mid"),  QLatin1StringView(".mp3"), QLatin1StringView(".wav"), QLatin1StringView(".wma"),
        QLatin1StringView(".flac"), QLatin1StringView(".ape"), QLatin1StringView(".cue"),
    };
    // Of the stream schemes only mms: makes an entry audio by itself; an http or mmsh one needs a
    // listed ending.
    if (text.isEmpty() || text.startsWith(QLatin1StringView("mms:"), Qt::CaseInsensitive))
        return true;
    for (const QLatin1StringView e : endings)
        if (text.endsWith(e, Qt::CaseInsensitive))
            return true;
    return false;
}
