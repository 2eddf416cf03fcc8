#include "playback/logooption.h"

#include "common/controlini.h"
#include "platform/dialogservice.h"
#include "platform/programfolder.h"
#include "playback/framewindowsettings.h"
#include "playback/playsizerules.h"
#include "store/leadingnumber.h"

#include <QCheckBox>
#include <QLineEdit>

LogoOption::LogoOption(QCheckBox *chkLogo, QLineEdit *txtLogoTop, QLineEdit *txtLogoLeft,
                       const FrameWindowSettings &sizeBoxes, QWidget *logo, QObject *parent)
    : QObject(parent),
      m_sizeBoxes(sizeBoxes),
      m_logo(logo),
      m_chkLogo(chkLogo),
      m_top(txtLogoTop),
      m_left(txtLogoLeft)
{
    // clicked, not toggled: a change made in code runs no handler.
    connect(m_chkLogo, &QCheckBox::clicked, this, &LogoOption::chkLogo_MouseUp);
}

void LogoOption::chkLogo_MouseUp()
{
    const bool on = m_chkLogo->isChecked();
    // Switching off needs no position: the boxes are locked while it is on.
    const FrameWindowSettings::BoxTexts size = m_sizeBoxes.boxTexts();
    if (on && !PlaySizeRules::logoPositionValid(m_top->text(), m_left->text(), size.height, size.width)) {
        // The logo keeps its state, so the box must show it again.
        m_chkLogo->setChecked(!on);
        dialogs().showMessage(QStringLiteral("超出范围或不是数字，请重新输入"), QString());
        return;
    }
    apply(on);
    m_ini.SpecifyIni(ControlIni::controlIniPath());
    if (on) {
        m_ini.WriteString(ControlIni::LogoTopSection, ControlIni::LogoTop, m_top->text());
        m_ini.WriteString(ControlIni::LogoLeftSection, ControlIni::LogoLeft, m_left->text());
    }
    m_ini.WriteString(ControlIni::Boxes, ControlIni::Logo, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void LogoOption::applyLoaded()
{
    apply(m_chkLogo->isChecked());
}

void LogoOption::apply(bool on)
{
    m_top->setReadOnly(on);
    m_left->setReadOnly(on);
    if (!m_logo)
        return;
    if (on)
        m_logo->move(leadingInt(m_left->text().trimmed()), leadingInt(m_top->text().trimmed()));
    m_logo->setVisible(on);
}
