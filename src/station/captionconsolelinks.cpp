/*
 * Answers the captions' questions from the option page through a reference to its owner's pointer,
 * so a page made after this object is seen at the next call; without one each switch reads false.
 */
#include "station/captionconsolelinks.h"

#include "frame/optionpage.h"
#include "store/messagelog.h"

bool CaptionConsoleLinks::captionsOn() const
{
    return m_optionPage && m_optionPage->captionsOn();
}

void CaptionConsoleLinks::setCaptionsBox(int state)
{
    if (m_optionPage)
        m_optionPage->setCaptionsValue(state);
}

bool CaptionConsoleLinks::logoOn() const
{
    return m_optionPage && m_optionPage->logoOn();
}

bool CaptionConsoleLinks::clockOn() const
{
    return m_optionPage && m_optionPage->clockOn();
}

bool CaptionConsoleLinks::listColourOn() const
{
    return m_optionPage && m_optionPage->listColourOn();
}

void CaptionConsoleLinks::log(const QString &line)
{
    logLine(line);
}
