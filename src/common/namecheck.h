#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The test for every name that becomes a file name of the program folder (a
// media task's list, a speech task's text, a script topic), typed or read back
// from a list file.
namespace NameCheck {

enum class Verdict {
    Usable,
    Empty,              // nothing left after trimming
    ForbiddenCharacter, // one of " \ / : * ? < > |
    ControlCharacter,
    TooLong,         // MaxBytes or more code-page bytes
    StationFileName, // the name of one of the station's own files
};

// A name takes fewer code-page bytes than this: the longest value an INI
// read bounded at 100 bytes gives back whole.
inline constexpr qsizetype MaxBytes = 100;

// The nine characters that no name may hold, in the order the refusal names them.
inline constexpr QStringView ForbiddenCharacters = u"\"\\/:*?<>|";

// Judges the name after trimming its blanks.
Verdict check(const QString &name);

// The station's own files by their base names ("【SONG】", "TONE", ...).
QStringList stationFileNames();

// True when the name, letter case ignored and with or without ".ini" or
// ".txt", is one of stationFileNames().
bool isStationFileName(const QString &name);

// Full path of the item file for a name: the trimmed name plus suffix
// (".ini", ".txt") in the program folder. Nullopt when the name is refused
// or the path would not lie directly inside the program folder.
std::optional<QString> itemFilePath(const QString &name, const QString &suffix);

} // namespace NameCheck
