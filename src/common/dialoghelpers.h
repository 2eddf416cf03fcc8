#pragma once

#include <QString>

// The station's Yes/No question: a box with Yes and No and no icon, asked
// through dialogs(). Gives the button code as text, "6" for Yes and "7" for
// No; callers go on only on "6". The service is marked busy while the box
// is open.
QString msgYesNo(const QString &prompt, const QString &title);

// The name test of the editors that turn a name into a file name. Shows the
// refusal in a box itself and gives false when the name may not be used.
// The name is judged trimmed; callers store it trimmed.
bool chkTaskName(const QString &name);

// The refusal text for a name, empty when the name may be used.
QString taskNameRefusal(const QString &name);
