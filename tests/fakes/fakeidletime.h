#pragma once

#include "platform/idletime.h"

// Idleness set by the test; nullopt makes the query fail.
class FakeIdleTime final : public IdleTime {
public:
    std::optional<long long> idle;
    int asked = 0;

    std::optional<long long> idleMilliseconds() override
    {
        ++asked;
        return idle;
    }
};
