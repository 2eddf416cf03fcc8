/*
 * Turns seconds into clock text without fractions: 3725.9 gives 1:02:05 and 65 gives 01:05.
 */
#include "platform/mediaplayer.h"

#include <cmath>

QString MediaPlayer::timeText(double seconds)
{
    // Negative and NaN values fail the comparison and count as 0.
    const qint64 whole = seconds > 0 ? static_cast<qint64>(std::floor(seconds)) : 0;
    const qint64 h = whole / 3600;
    const qint64 m = whole / 60 % 60;
    const qint64 s = whole % 60;
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(two(m), two(s));
    return QStringLiteral("%1:%2").arg(two(m), two(s));
}
