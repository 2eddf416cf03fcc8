/*
 * Finds the program folder on first use, creates it, and keeps the path until
 * resetProgramFolder(). All file paths are built on that cached path, so a changed environment
 * goes unnoticed until then.
 */
#include "platform/programfolder.h"

#include "platform/foldernames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString cachedFolder;

QString findFolder()
{
    if (const QString chosen = chosenProgramFolder(); !chosen.isEmpty())
        return chosen;
    // The executable's folder is known only once the application object exists; a first call
    // before that settles on the data folder, unless the environment names one.
    if (QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        if (QFileInfo(exeDir).isWritable())
            return exeDir;
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tollanix");
}
} // namespace

QString chosenProgramFolder()
{
    const QString fromEnv = qEnvironmentVariable("TOLLANIX_HOME");
    // A relative value is resolved against the current directory.
    return fromEnv.isEmpty() ? QString() : QDir(fromEnv).absolutePath();
}

QString programFolder()
{
    if (cachedFolder.isEmpty()) {
        cachedFolder = findFolder();
        QDir().mkpath(cachedFolder);
    }
    return cachedFolder;
}

QString programFile(const QString &name)
{
    return programFolder() + QLatin1Char('/') + name;
}

QString programFileAnyCase(const QString &name)
{
    const QString exact = programFile(name);
    if (QFileInfo::exists(exact))
        return exact;
    const QDir folder(programFolder());
    const QStringList names = folderNamesWhere(
        folder.path(), [&name](QStringView found) { return found.compare(name, Qt::CaseInsensitive) == 0; });
    // A folder whose name matches is passed over.
    for (const QString &found : names)
        if (!QFileInfo(folder.filePath(found)).isDir())
            return folder.filePath(found);
    return exact;
}

void resetProgramFolder()
{
    cachedFolder.clear();
}
