#pragma once

#include <QString>

// The folder that holds every list, setting and log of the station:
// $TOLLANIX_HOME when set, else the executable's folder when writable,
// else $XDG_DATA_HOME/tollanix. Created when missing.
QString programFolder();

// The folder that $TOLLANIX_HOME names, absolute; "" when it is not set.
QString chosenProgramFolder();

// Full path of a file of the program folder, given its bare name
// ("【SONG】.ini").
QString programFile(const QString &name);

// The file of the program folder whose name is name in any letter case
// ("tone.wav" for "TONE.wav", as the Windows forerunner may have left it):
// the exact name when it is there, else the first match in name order, else
// programFile(name).
QString programFileAnyCase(const QString &name);

// Forget the folder found before, so the next call looks again (tests that
// change TOLLANIX_HOME).
void resetProgramFolder();
