#pragma once

#include <QString>
#include <QStringList>

// The preset background-music paths of 【BGMUSIC】.ini: section BGMUSIC with
// BGCOUNT and the paths as BG0, BG1, ... in list order.
namespace BgMusicPresets {

QString file();

// The paths in order. A missing or non-numeric BGCOUNT gives none; a count
// beyond the highest BG key present is cut to it, and a key missing below it
// gives an empty path. Paths come back whole.
QStringList load();

// Replaces the file by the paths in one atomic write, BGCOUNT first;
// refused (and logged) when the file holds lines that could not be read.
bool save(const QStringList &paths);

} // namespace BgMusicPresets
