/*
 * Passes the logo option's reads and writes straight to the option page and keeps no state of its
 * own, so a read gives what the page holds at that moment.
 */
#include "station/optionlogocontrols.h"

#include "frame/optionpage.h"
#include "playback/logooption.h"

OptionLogoControls::OptionLogoControls(OptionPage &page)
    : m_page(page)
{
}

void OptionLogoControls::forwardClicks(LogoOption &option)
{
    // A second call with the same option would connect again and run its handler twice per click.
    QObject::connect(&m_page, &OptionPage::logoClicked, &option, &LogoOption::chkLogo_MouseUp);
}

bool OptionLogoControls::logoTicked() const
{
    return m_page.logoOn();
}

void OptionLogoControls::setLogoTicked(bool ticked)
{
    m_page.setLogoOn(ticked);
}

QString OptionLogoControls::logoTopText() const
{
    return m_page.logoTopText();
}

QString OptionLogoControls::logoLeftText() const
{
    return m_page.logoLeftText();
}

void OptionLogoControls::lockLogoPosition(bool locked)
{
    m_page.setLogoPositionReadOnly(locked);
}
