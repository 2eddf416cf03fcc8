/*
 * Redirects the program folder through a process-wide variable. Only one object should be live at
 * a time, since the destructor unsets the variable and does not bring back an earlier value.
 */
#include "fakes/tempprogramfolder.h"

#include "platform/programfolder.h"

#include <QFile>

TempProgramFolder::TempProgramFolder()
{
    qputenv("TOLLANIX_HOME", m_dir.path().toLocal8Bit());
    resetProgramFolder();
}

TempProgramFolder::~TempProgramFolder()
{
    qunsetenv("TOLLANIX_HOME");
    resetProgramFolder();
}

void TempProgramFolder::writeBytes(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TempProgramFolder::readBytes(const QString &name) const
{
    QFile f(file(name));
    // A file that cannot be opened reads like an empty one; exists() tells them apart.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TempProgramFolder::exists(const QString &name) const
{
    return QFile::exists(file(name));
}
