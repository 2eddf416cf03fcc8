#pragma once

#include <functional>

class AutoRunEntry;
class DialogService;
class QString;

// Offers to replace an earlier version's autostart entry by the current one.
// Without an old entry nothing is asked. On Yes the current entry is written, then
// the old one deleted, and the outcome logged; on No nothing changes and the
// question comes again at the next start.
void migrateOldAutoRun(AutoRunEntry &entry, DialogService &boxes, const std::function<void(const QString &)> &log);
