#pragma once

#include <QRect>

// What the placement and the window menu need of the play window (and the
// overlay, which always goes with it).
class PlayWindowControl {
public:
    virtual ~PlayWindowControl() = default;

    // windowSize: applies the rectangle saved in [播放窗口尺寸] to the play
    // window and the overlay.
    virtual void applySavedRect() = 0;
    // Shows the play window and the overlay in the normal state at rect
    // (desktop coordinates) and fits their areas (windowSizeTwo).
    virtual void showAt(const QRect &rect) = 0;
    // Shows them where the play window stands.
    virtual void showWindows() = 0;
    virtual void hideWindows() = 0;
    // Gives the overlay caption its top from the caption window's top box.
    virtual void placeCaptionTop() = 0;
    // Where the play window stands (desktop coordinates), shown or not.
    virtual QRect windowRect() const = 0;
};
