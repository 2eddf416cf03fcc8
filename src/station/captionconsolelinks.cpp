#include "station/captionconsolelinks.h"

#include "frame/optionpage.h"
#include "store/messagelog.h"

#include <QCheckBox>

bool CaptionConsoleLinks::captionsOn() const
{
    return m_optionPage && m_optionPage->chkScrollOpen->isChecked();
}

void CaptionConsoleLinks::setCaptionsBox(int state)
{
    if (m_optionPage)
        OptionPage::setValue(m_optionPage->chkScrollOpen, state);
}

bool CaptionConsoleLinks::logoOn() const
{
    return m_optionPage && m_optionPage->chkLogo->isChecked();
}

bool CaptionConsoleLinks::clockOn() const
{
    return m_optionPage && m_optionPage->chkTimeShow->isChecked();
}

bool CaptionConsoleLinks::listColourOn() const
{
    return m_optionPage && m_optionPage->chkListColor->isChecked();
}

void CaptionConsoleLinks::log(const QString &line)
{
    logLine(line);
}
