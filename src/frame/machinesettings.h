#pragma once

#include "platform/daytimeclient.h"
#include "platform/shutdownservice.h"

#include <QString>

#include <optional>

// Settings of the machine the station runs on, in 【CONTROL】.ini:
//   [音频输出] Device   the audio device every player uses (mpv's device
//                       name, "auto" when missing)
//   [关机命令] Program, Schedule, Cancel
//                       the shutdown program and its arguments (separated
//                       by blanks) to schedule and to cancel a shutdown;
//                       "shutdown", "-h +1" and "-c" when missing
//   [时间服务器] Server1 to Server14
//                       the daytime servers of the network time, each "host"
//                       or "host:port" (port 13 when none is given), asked
//                       in that order; public servers when none is set
//   [校时命令] Program   a program that sets the clock, run with the UTC
//                       instant as its argument in place of the system's
//                       time service; "" when missing
namespace MachineSettings {

QString audioDevice();
ShutdownCommand shutdownCommand();
QList<DaytimeServer> timeServers();
QString clockSetterProgram();

// One server entry: "host" or "host:port"; nullopt for an empty entry or a
// port that is not 1 to 65535.
std::optional<DaytimeServer> parseServer(const QString &entry);

} // namespace MachineSettings
