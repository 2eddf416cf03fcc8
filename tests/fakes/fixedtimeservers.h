/*
 * Answers the request for time servers with the list given at construction, which a test may
 * replace later through the public field.
 */
#pragma once

#include "frame/nettime.h"

// The daytime servers a test configures.
struct FixedTimeServers final : TimeServerSource {
    explicit FixedTimeServers(QList<DaytimeServer> configured)
        : list(std::move(configured))
    {
    }
    QList<DaytimeServer> timeServers() override { return list; }
    QList<DaytimeServer> list;
};
