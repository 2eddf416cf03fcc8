#pragma once

#include <QList>
#include <QRect>

// The monitors of the desktop, in desktop coordinates. The station asks
// through this seam so tests can lay out any set of monitors.
class ScreenService {
public:
    virtual ~ScreenService() = default;

    virtual QRect primaryGeometry() const = 0;
    // Every monitor, the primary included.
    virtual QList<QRect> screenGeometries() const = 0;
};
