#pragma once

#include <QString>

// The controls the logo option works with: its box "显示台标 X" and the
// logo's top and left boxes.
class LogoControls {
public:
    virtual ~LogoControls() = default;

    virtual bool logoTicked() const = 0;
    virtual void setLogoTicked(bool ticked) = 0;
    virtual QString logoTopText() const = 0;
    virtual QString logoLeftText() const = 0;
    // Locked, the position boxes take no typing.
    virtual void lockLogoPosition(bool locked) = 0;
};
