#pragma once

#include "frame/frmtips.h"
#include "frame/nettime.h"
#include "frame/splashasidedialogs.h"

class Station;

// What the splash, the station's dialogs and the network-time window ask of
// the station.
class FrameLinks final : public SplashTarget, public SplashHolder, public TimeServerSource {
public:
    explicit FrameLinks(Station &station)
        : m_station(station)
    {
    }

    // SplashTarget
    bool startDelayRunning() override;
    void loadMainForm() override;
    // SplashHolder
    FrmTips *madeSplash() override;
    // TimeServerSource
    QList<DaytimeServer> timeServers() override;

private:
    Station &m_station;
};
