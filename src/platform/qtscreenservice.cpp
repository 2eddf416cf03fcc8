/*
 * Asks QGuiApplication afresh on each call, so a monitor plugged in or removed shows in the next
 * answer.
 */
#include "platform/qtscreenservice.h"

#include <QGuiApplication>
#include <QScreen>

QRect QtScreenService::primaryGeometry() const
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    // Without any screen the pointer is null.
    return primary ? primary->geometry() : QRect();
}

QList<QRect> QtScreenService::screenGeometries() const
{
    QList<QRect> geometries;
    for (const QScreen *screen : QGuiApplication::screens())
        geometries.append(screen->geometry());
    return geometries;
}
