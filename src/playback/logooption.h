#pragma once

#include "store/class1.h"

#include <QObject>

class FrameWindowSettings;
class LogoControls;
class OverlayLogo;

// The logo option "显示台标 X" with the logo's top and left on the overlay.
// Ticked, it shows the overlay's logo at the boxes' position, locks the boxes
// and stores them in [LOGO顶边] and [LOGO左边]; unticked, it hides the logo and
// unlocks them. Switching on with a position that is not a number or lies
// beyond the play window's height or width is refused and the box goes back
// to its state.
// The box and the two position boxes belong to the option page. All given
// must outlive the option.
class LogoOption : public QObject {
    Q_OBJECT
public:
    LogoOption(LogoControls &controls, const FrameWindowSettings &sizeBoxes, OverlayLogo &logo,
               QObject *parent = nullptr);

    // The handler of a click on the box (mouse or keyboard), which has taken its new state.
    void chkLogo_MouseUp();

    // Applies the box and the position to the logo without writing (after
    // the settings loader has set them).
    void applyLoaded();

private:
    void apply(bool on);

    LogoControls &m_controls;
    const FrameWindowSettings &m_sizeBoxes;
    OverlayLogo &m_logo;
    Class1 m_ini;
};
