#pragma once

#include <optional>

// How long the desktop has had no keyboard or mouse input.
class IdleTime {
public:
    virtual ~IdleTime() = default;
    // Milliseconds since the last input anywhere on the desktop; nullopt
    // when the system cannot tell.
    virtual std::optional<long long> idleMilliseconds() = 0;
};
