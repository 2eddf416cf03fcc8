#pragma once

#include <QString>

struct mpv_event_log_message;

// What the players tell the station's message log about mpv (through
// PlayerLog), worded once here.
namespace MpvReports {

// A setting mpv refused (an option of a new core, a property set on a
// running one), with mpv's error: said once per name, however many cores
// refuse it.
void settingRefused(const char *name, int error);

// A medium that ended in an error, with mpv's error: once per medium.
void mediumFailed(const QString &address, int error);

// One of mpv's warnings or errors. The audio output's own are dropped (the
// station says itself when it plays in silence), and a message already
// logged is not logged again: the same warning at every medium would bury
// the station's own lines.
void logMessage(const mpv_event_log_message &message);

} // namespace MpvReports
