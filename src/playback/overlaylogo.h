#pragma once

#include <QPoint>

// The logo on the overlay, as the logo option places and shows it.
class OverlayLogo {
public:
    virtual ~OverlayLogo() = default;

    // Puts the logo's top-left corner at topLeft, in the overlay's coordinates.
    virtual void placeLogo(const QPoint &topLeft) = 0;
    virtual void setLogoVisible(bool visible) = 0;
};
