#pragma once

#include "store/inidocument.h"

#include <QString>

#include <memory>

// Parsed INI files shared by every reader and writer of the station. An
// entry is used only while the file on disk is the same one (device, inode,
// size, modification and change times), so every read sees the file's
// current content without parsing it again; atomic writes give each version
// a new inode.
namespace IniCache {

// The file's document: empty when the file or path is missing, nullptr when
// the file exists but cannot be read or is not readable() (random bytes). Each
// version of a file that cannot be read is put in the message log once.
std::shared_ptr<const IniDocument> get(const QString &path);

// Saves a document atomically over the file and keeps it as the current
// version. For a document read by get() and changed: lines it did not change
// keep their bytes. False (file and cache unchanged) when the write failed;
// the failure is also put in the message log.
bool store(const QString &path, const IniDocument &doc, QString *error = nullptr);

// Replaces the file by a document built afresh: a whole list written again.
// Refused, and logged, when the file cannot be read or holds unreadable lines,
// since a list read from it is not all it holds; otherwise as store().
bool rewrite(const QString &path, const IniDocument &doc, QString *error = nullptr);

} // namespace IniCache
