#include "playback/logooption.h"

#include "common/controlini.h"
#include "platform/dialogservice.h"
#include "playback/framewindowsettings.h"
#include "playback/logocontrols.h"
#include "playback/overlaylogo.h"
#include "playback/playsizerules.h"
#include "store/leadingnumber.h"

LogoOption::LogoOption(LogoControls &controls, const FrameWindowSettings &sizeBoxes, OverlayLogo &logo, QObject *parent)
    : QObject(parent),
      m_controls(controls),
      m_sizeBoxes(sizeBoxes),
      m_logo(logo)
{
}

void LogoOption::chkLogo_MouseUp()
{
    const bool on = m_controls.logoTicked();
    // Switching off needs no position: the boxes are locked while it is on.
    const FrameWindowSettings::BoxTexts size = m_sizeBoxes.boxTexts();
    const QString top = m_controls.logoTopText();
    const QString left = m_controls.logoLeftText();
    if (on && !PlaySizeRules::logoPositionValid(top, left, size.height, size.width)) {
        // The logo keeps its state, so the box must show it again.
        m_controls.setLogoTicked(!on);
        dialogs().showMessage(QStringLiteral("超出范围或不是数字，请重新输入"), QString());
        return;
    }
    apply(on);
    m_ini.SpecifyIni(ControlIni::controlIniPath());
    if (on) {
        m_ini.WriteString(ControlIni::LogoTopSection, ControlIni::LogoTop, top);
        m_ini.WriteString(ControlIni::LogoLeftSection, ControlIni::LogoLeft, left);
    }
    m_ini.WriteString(ControlIni::Boxes, ControlIni::Logo, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void LogoOption::applyLoaded()
{
    apply(m_controls.logoTicked());
}

void LogoOption::apply(bool on)
{
    m_controls.lockLogoPosition(on);
    if (on)
        m_logo.placeLogo(
            QPoint(leadingInt(m_controls.logoLeftText().trimmed()), leadingInt(m_controls.logoTopText().trimmed())));
    m_logo.setLogoVisible(on);
}
