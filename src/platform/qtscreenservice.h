#pragma once

#include "platform/screenservice.h"

// The monitors as the window system reports them.
class QtScreenService final : public ScreenService {
public:
    QRect primaryGeometry() const override;
    QList<QRect> screenGeometries() const override;
};
