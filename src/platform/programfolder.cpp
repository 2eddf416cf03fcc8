#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString cachedFolder;

QString findFolder()
{
    const QString fromEnv = qEnvironmentVariable("TOLLANIX_HOME");
    if (!fromEnv.isEmpty())
        return QDir(fromEnv).absolutePath();
    if (QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        if (QFileInfo(exeDir).isWritable())
            return exeDir;
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tollanix");
}
} // namespace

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

void resetProgramFolder()
{
    cachedFolder.clear();
}
