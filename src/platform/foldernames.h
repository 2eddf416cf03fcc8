#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// The names in a folder that pass a test, read from the directory alone: no
// entry is looked at beyond its name, so a program folder holding thousands
// of play-list files is searched at little cost. "." and ".." are never
// given. Sorted as QDir::Name sorts (by code unit, letter case counting); a
// folder that cannot be read gives none.
QStringList folderNamesWhere(const QString &folder, const std::function<bool(QStringView name)> &keep);
