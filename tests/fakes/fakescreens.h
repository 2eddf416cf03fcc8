/*
 * Lists the primary monitor first, then the others, so the list has an entry even while primary is
 * a null rectangle.
 */
#pragma once

#include "platform/screenservice.h"

// Monitors laid out by the test.
class FakeScreens final : public ScreenService {
public:
    QRect primary;
    QList<QRect> others;

    QRect primaryGeometry() const override { return primary; }
    QList<QRect> screenGeometries() const override { return QList<QRect>{primary} + others; }
};
