#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Plain text files of the program folder, in the code page (GB18030; a file
// starting with a UTF-8 byte-order mark is read as UTF-8).
namespace TextFile {

// The whole file as text; nullopt when the path is empty or the file is
// missing, cannot be read or holds bytes that are not text (sequences the
// code page cannot read, control characters), so readers keep what they had.
std::optional<QString> read(const QString &path);

// Replaces the file atomically by the lines, each followed by CR LF.
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

} // namespace TextFile
