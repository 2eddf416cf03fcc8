#pragma once

#include "playback/logocontrols.h"

class LogoOption;
class OptionPage;

// The option page's logo box and position boxes as the logo option's controls.
class OptionLogoControls final : public LogoControls {
public:
    explicit OptionLogoControls(OptionPage &page);

    // Runs option's handler on each click on the box (mouse or keyboard);
    // a change made in code runs none.
    void forwardClicks(LogoOption &option);

    bool logoTicked() const override;
    void setLogoTicked(bool ticked) override;
    QString logoTopText() const override;
    QString logoLeftText() const override;
    void lockLogoPosition(bool locked) override;

private:
    OptionPage &m_page;
};
