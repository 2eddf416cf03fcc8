#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target of a station file shares: a program folder of its
// own, each input in a file of a fresh name (the station's file cache tells
// versions apart by inode and times, which a rewrite in the same
// millisecond could repeat), and the failure of a check.
namespace Fuzz {

// The input's bytes.
QByteArray bytes(const uint8_t *data, size_t size);

// Writes the bytes to a new file of the program folder whose name ends in
// suffix; gives its path. The file of the input before is removed, and the
// log lines the readers wrote meanwhile are dropped.
QString inputFile(const QByteArray &bytes, const QString &suffix = QStringLiteral(".ini"));

// A further file of the program folder for a write and its read-back, new
// for each input.
QString outputFile(const QString &suffix = QStringLiteral(".ini"));

// A check that failed: what was lost or changed, then abort(), which
// libFuzzer reports with the input.
[[noreturn]] void fail(const char *what, const QString &detail = {});

} // namespace Fuzz
