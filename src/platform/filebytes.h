#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Whole-file access. Writes are atomic: the bytes go to a temporary file in
// the same folder ("<name>.tollanix-" and six letters or digits), which is
// flushed to disk and renamed over the old one, so a failed write leaves the
// old file as it was. A crash may leave the temporary behind.
namespace FileBytes {

// The file's bytes; nullopt when the path is empty, the file is missing or
// cannot be read.
std::optional<QByteArray> read(const QString &path);

// Replaces the file with bytes. Gives false (and the reason in error) when
// the path is empty or the write failed.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// While held, every write() fails and leaves its file alone: a restore that
// replaces the station's files holds them until the program ends, so nothing
// of the station writes over what was restored.
void holdWrites(bool held);

// Removes the temporaries of write() that a crash left in a folder; gives
// their names. Other files are never touched.
QStringList removeLeftovers(const QString &folder);

} // namespace FileBytes
