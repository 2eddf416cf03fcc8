#pragma once

#include "captions/captionconsole.h"

class OptionPage;

// The console's option boxes and the message log as the captions ask for
// them. The option page comes with the console, after the caption window:
// until then the boxes read as unticked and are not set.
class CaptionConsoleLinks final : public CaptionConsole {
public:
    explicit CaptionConsoleLinks(OptionPage *const &optionPage)
        : m_optionPage(optionPage)
    {
    }

    bool captionsOn() const override;
    void setCaptionsBox(int state) override;
    bool logoOn() const override;
    bool clockOn() const override;
    bool listColourOn() const override;
    void log(const QString &line) override;

private:
    OptionPage *const &m_optionPage;
};
