#include "station/framelinks.h"

#include "frame/machinesettings.h"
#include "station/station.h"
#include "station/stationtasks.h"
#include "tasks/daygatecontrol.h"

bool FrameLinks::startDelayRunning()
{
    // Asking for the start delay makes and loads the console first.
    m_station.mainForm();
    return m_station.tasks().gate().startDelayRunning();
}

void FrameLinks::loadMainForm()
{
    m_station.mainForm();
}

FrmTips *FrameLinks::madeSplash()
{
    return m_station.splashIfMade();
}

QList<DaytimeServer> FrameLinks::timeServers()
{
    return MachineSettings::timeServers();
}
