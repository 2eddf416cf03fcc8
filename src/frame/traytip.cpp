/*
 * Builds the tooltip by splitting the version at its dots and rejoining it.
 */
#include "frame/traytip.h"

#include <QStringList>

QString trayTipText(const QString &version)
{
    QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() == 4)
        parts.removeAt(2);
    return QStringLiteral("澜岱多媒体定时播放系统 v") + parts.join(QLatin1Char('.'));
}
