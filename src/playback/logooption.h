#pragma once

#include "store/class1.h"

#include <QObject>
#include <QPointer>

class FrameWindowSettings;
class QCheckBox;
class QLineEdit;

// The logo option "显示台标 X" with the logo's top and left on the overlay.
// Ticked, it shows the overlay's logo at the boxes' position, locks the boxes
// and stores them in [LOGO顶边] and [LOGO左边]; unticked, it hides the logo and
// unlocks them. Switching on with a position that is not a number or lies
// beyond the play window's height or width is refused and the box goes back
// to its state.
// The box and the two position boxes belong to the option page.
class LogoOption : public QObject {
    Q_OBJECT
public:
    LogoOption(QCheckBox *chkLogo, QLineEdit *txtLogoTop, QLineEdit *txtLogoLeft, const FrameWindowSettings &sizeBoxes,
               QWidget *logo, QObject *parent = nullptr);

    QCheckBox *chkLogo() const { return m_chkLogo; }
    QLineEdit *txtLogoTop() const { return m_top; }
    QLineEdit *txtLogoLeft() const { return m_left; }

    // The handler of a click on the box (mouse or keyboard), which has taken its new state.
    void chkLogo_MouseUp();

    // Applies the box and the position to the logo without writing (after
    // the settings loader has set them).
    void applyLoaded();

private:
    void apply(bool on);

    const FrameWindowSettings &m_sizeBoxes;
    QPointer<QWidget> m_logo;
    QCheckBox *m_chkLogo;
    QLineEdit *m_top;
    QLineEdit *m_left;
    Class1 m_ini;
};
