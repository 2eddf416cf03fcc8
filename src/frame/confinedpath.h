#pragma once

#include <QString>

// Folders below a root that never lead out of it, so that copying into them
// writes nothing elsewhere.
namespace ConfinedPath {

// The real path of the folder root/relative ("sub/deep"), with every missing
// level made, when each level of it lies inside root once links are
// resolved. "" when not (why says: a level links out of root, is no folder,
// or cannot be made); no level is then made outside root.
QString makeFolder(const QString &root, const QString &relative, QString *why);

// Whether path names root or something below it (both resolved paths).
bool inside(const QString &path, const QString &root);

} // namespace ConfinedPath
