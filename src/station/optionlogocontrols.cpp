#include "station/optionlogocontrols.h"

#include "frame/optionpage.h"
#include "playback/logooption.h"

#include <QCheckBox>
#include <QLineEdit>

OptionLogoControls::OptionLogoControls(OptionPage &page)
    : m_page(page)
{
}

void OptionLogoControls::forwardClicks(LogoOption &option)
{
    QObject::connect(m_page.chkLogo, &QCheckBox::clicked, &option, &LogoOption::chkLogo_MouseUp);
}

bool OptionLogoControls::logoTicked() const
{
    return m_page.chkLogo->isChecked();
}

void OptionLogoControls::setLogoTicked(bool ticked)
{
    m_page.chkLogo->setChecked(ticked);
}

QString OptionLogoControls::logoTopText() const
{
    return m_page.txtLogoTop->text();
}

QString OptionLogoControls::logoLeftText() const
{
    return m_page.txtLogoLeft->text();
}

void OptionLogoControls::lockLogoPosition(bool locked)
{
    m_page.txtLogoTop->setReadOnly(locked);
    m_page.txtLogoLeft->setReadOnly(locked);
}
