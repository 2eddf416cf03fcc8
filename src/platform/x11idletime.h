#pragma once

#include "platform/idletime.h"

// The X server's own count of the time without input (its screen-saver
// extension), on the display the program runs on.
class X11IdleTime final : public IdleTime {
public:
    std::optional<long long> idleMilliseconds() override;
};
