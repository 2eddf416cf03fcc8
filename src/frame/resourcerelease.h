#pragma once

#include <QString>

// Copies a resource built into the program (":/tollanix/TONE.wav") into the
// program folder under fileName when no file of that name, in any letter
// case, is there. An existing file is never replaced, whatever its content
// or the case of its name. Gives false, with
// the reason in error, when the file is missing and could not be written.
bool resFileRelease(const QString &fileName, const QString &resourcePath, QString *error = nullptr);
