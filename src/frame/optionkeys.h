#pragma once

#include <QString>

// The timer settings file and the option page's key in it; the option keys of
// 【CONTROL】.ini are in common/controlini.h.
namespace OptionKeys {

inline const QString TimerFile = QStringLiteral("【TIMERSET】.ini");

inline const QString ShutdownSection = QStringLiteral("定时器时间设置");
inline const QString ShutdownTime = QStringLiteral("关机时间");

} // namespace OptionKeys
