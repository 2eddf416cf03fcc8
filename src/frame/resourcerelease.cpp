/*
 * Supplies a default file from the program's built-in resources, in the order look, read, write,
 * so that a present file costs no resource read.
 */
#include "frame/resourcerelease.h"

#include "platform/filebytes.h"
#include "platform/programfolder.h"

#include <QFileInfo>

bool resFileRelease(const QString &fileName, const QString &resourcePath, QString *error)
{
    // The forerunner's file may carry the name in another letter case.
    const QString target = programFileAnyCase(fileName);
    // A folder of that name also counts as present.
    if (QFileInfo::exists(target))
        return true;
    const std::optional<QByteArray> bytes = FileBytes::read(resourcePath);
    if (!bytes) {
        if (error)
            *error = QStringLiteral("resource %1 missing").arg(resourcePath);
        return false;
    }
    return FileBytes::write(target, *bytes, error);
}
