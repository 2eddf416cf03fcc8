/*
 * Finds the second monitor by testing one point beyond each side of the primary screen and taking
 * the screen that holds it or lies nearest to it. Results are shifted to the primary's corner as
 * origin, and desktopRectFromStored shifts such a rectangle back to the desktop.
 */
#include "playback/monitorprobe.h"

#include <limits>

namespace {
// Zero for a point inside the rectangle. right() is the last column inside, so x 2120 lies 201
// beyond a screen that spans 0 to 1919.
qint64 distanceSquared(const QRect &rect, const QPoint &point)
{
    const qint64 dx = point.x() < rect.left() ? rect.left() - point.x() : qMax(0, point.x() - rect.right());
    const qint64 dy = point.y() < rect.top() ? rect.top() - point.y() : qMax(0, point.y() - rect.bottom());
    return dx * dx + dy * dy;
}

QRect monitorHolding(const QPoint &point, const QList<QRect> &screens)
{
    QRect nearest;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QRect &screen : screens) {
        const qint64 d = distanceSquared(screen, point);
        // A tie keeps the screen listed first; an empty list leaves a null rectangle, which
        // probeMonitors skips.
        if (d < best) {
            best = d;
            nearest = screen;
        }
    }
    return nearest;
}
} // namespace

MonitorProbeResult probeMonitors(const QRect &primary, const QList<QRect> &screens, const QRect &playWindow)
{
    MonitorProbeResult result;
    result.primarySize = primary.size();
    const int w = primary.width();
    const int h = primary.height();
    // Example: a primary of 1920 by 1080 at 0,0 and a 400 by 300 window at 100,100 give the centre
    // 300,250 and the probes 2120,250, then -1720,250, then 300,1230, then 300,-930.
    const QPoint centre(playWindow.left() + playWindow.width() / 2, playWindow.top() + playWindow.height() / 2);
    const int xOffset = centre.x() - playWindow.left();
    const int yOffset = centre.y() - playWindow.top();
    const QPoint probes[] = {
        {primary.left() + w + xOffset, centre.y()}, // right
        {primary.left() - w + xOffset, centre.y()}, // left
        {centre.x(), primary.top() + h + yOffset},  // below
        {centre.x(), primary.top() - h + yOffset},  // above
    };
    for (const QPoint &probe : probes) {
        const QRect monitor = monitorHolding(probe, screens);
        if (monitor.isValid() && monitor != primary) {
            result.second = monitor.translated(-primary.topLeft());
            break;
        }
    }
    return result;
}

QString sizeText(const QSize &size)
{
    return QString::number(size.width()) + QLatin1Char('*') + QString::number(size.height());
}

QString secondScreenText(const MonitorProbeResult &result)
{
    return result.second ? sizeText(result.second->size()) : QStringLiteral("未找到");
}

QRect desktopRectFromStored(const QRect &stored, const QRect &primary)
{
    return stored.translated(primary.topLeft());
}
