#pragma once

#include "platform/shutdownservice.h"

#include <QString>

// Settings of the machine the station runs on, in 【CONTROL】.ini:
//   [音频输出] Device   the audio device every player uses (mpv's device
//                       name, "auto" when missing)
//   [关机命令] Program, Schedule, Cancel
//                       the shutdown program and its arguments (separated
//                       by blanks) to schedule and to cancel a shutdown;
//                       "shutdown", "-h +1" and "-c" when missing
namespace MachineSettings {

QString audioDevice();
ShutdownCommand shutdownCommand();

} // namespace MachineSettings
