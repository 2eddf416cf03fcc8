#include "frame/restoretransaction.h"

#include "frame/confinedpath.h"
#include "platform/foldernames.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <optional>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace RestoreTransaction {

namespace {
const QString NewFolder = QStringLiteral("new");
const QString OldFolder = QStringLiteral("old");
const QString Marker = QStringLiteral("staged");
const QStringList Patterns{QStringLiteral("*.ini"), QStringLiteral("*.txt")};

bool exists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// One rename; never over something that is there.
bool moveFile(const QString &from, const QString &to)
{
    return !exists(to) && QFile::rename(from, to);
}

// One rename over a file (never a folder) of the target's name.
bool replaceFile(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The *.ini and *.txt files directly in the folder (links too: they are names there).
QStringList topLevelFiles(const QString &folder)
{
    QStringList names;
    for (const QFileInfo &file : QDir(folder).entryInfoList(Patterns, QDir::Files | QDir::System, QDir::Name))
        names.append(file.fileName());
    return names;
}

// The marker's names, NUL-separated: no file name holds a NUL.
std::optional<QStringList> readMarker(const QString &staging)
{
    QFile file(QDir(staging).filePath(Marker));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList names;
    for (const QByteArray &name : file.readAll().split('\0'))
        if (!name.isEmpty())
            names.append(QFile::decodeName(name));
    return names;
}

// Flushes the file system holding folder, so what was written there survives a power cut.
void syncFileSystem(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::syncfs(fd);
    ::close(fd);
}

void removeFiles(const QString &folder, const Step &step)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile::remove(it.next());
        step();
    }
}

Result failed(const QString &error)
{
    Result result;
    result.error = error;
    return result;
}

// The staged files below new/'s sub-folders go to the same places below
// program where nothing is there; a place outside program is skipped.
QStringList addSubFolderFiles(const QDir &staged, const QString &program, const Step &step)
{
    QStringList skipped;
    QDirIterator it(staged.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString name = staged.relativeFilePath(file);
        const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            continue; // the top level moved in before
        QString why;
        const QString folder = ConfinedPath::makeFolder(program, name.left(slash), &why);
        if (folder.isEmpty()) {
            skipped.append(name + QStringLiteral("（") + why + QStringLiteral("）"));
            continue;
        }
        const QString target = folder + name.mid(slash);
        if (exists(target))
            continue; // a sub-folder's file that is there stays
        if (!QFile::rename(file, target))
            skipped.append(name + QStringLiteral("（无法移入") + target + QStringLiteral("）"));
        step();
    }
    return skipped;
}
} // namespace

QString stagingPrefix()
{
    return QStringLiteral(".tollanix-restore-");
}

QString makeStaging(const QString &program)
{
    const QString staging =
        QDir(program).filePath(stagingPrefix() + QUuid::createUuid().toString(QUuid::WithoutBraces));
    return QDir().mkpath(stagedFolder(staging)) ? staging : QString();
}

QString stagedFolder(const QString &staging)
{
    return QDir(staging).filePath(NewFolder);
}

bool writeMarker(const QString &staging, const QStringList &topLevelNames, QString *error)
{
    QByteArray bytes;
    for (const QString &name : topLevelNames)
        bytes += QFile::encodeName(name) + '\0';
    const QString marker = QDir(staging).filePath(Marker);
    QFile part(marker + QStringLiteral(".part"));
    const bool written =
        part.open(QIODevice::WriteOnly | QIODevice::Truncate) && part.write(bytes) == bytes.size() && part.flush();
    part.close();
    // The staged files and the marker reach the disk before the marker's name.
    syncFileSystem(staging);
    if (written && QFile::rename(part.fileName(), marker))
        return true;
    if (error)
        *error = marker + QStringLiteral("：") + part.errorString();
    return false;
}

Decision decide(const QString &staging)
{
    return QFileInfo::exists(QDir(staging).filePath(Marker)) ? Decision::Finish : Decision::RollBack;
}

Result finish(const QString &staging, const QString &program, const Step &step)
{
    const std::optional<QStringList> names = readMarker(staging);
    if (!names)
        return failed(QStringLiteral("还原的临时文件夹中缺少标记：") + staging);
    const QDir programDir(program);
    const QDir staged(stagedFolder(staging));
    const QDir old(QDir(staging).filePath(OldFolder));
    if (!QDir().mkpath(old.path()))
        return failed(QStringLiteral("无法创建文件夹") + old.path());

    // 1. The old top-level files aside. A listed name that is no longer
    // staged came in from the backup in an earlier run and stays.
    const QSet<QString> listed(names->cbegin(), names->cend());
    for (const QString &name : topLevelFiles(program)) {
        if (listed.contains(name) && !exists(staged.filePath(name)))
            continue;
        // A name already aside came back after a stop: the restore removes it like every old file,
        // and the one aside is what a roll-back puts back.
        const bool moved = exists(old.filePath(name)) ? QFile::remove(programDir.filePath(name))
                                                      : moveFile(programDir.filePath(name), old.filePath(name));
        if (!moved)
            return failed(QStringLiteral("无法移开") + programDir.filePath(name));
        step();
    }
    // 2. The backup's top-level files in.
    for (const QString &name : *names) {
        if (!exists(staged.filePath(name)))
            continue;
        if (!moveFile(staged.filePath(name), programDir.filePath(name)))
            return failed(QStringLiteral("无法还原") + programDir.filePath(name));
        step();
    }
    // The top level is the backup's from here on; nothing rolls it back.
    Result result;
    result.whole = true;
    result.skipped = addSubFolderFiles(staged, program, step);
    // The old files go before the marker: a stop in between finishes again.
    syncFileSystem(program);
    removeFiles(old.path(), step);
    QFile::remove(QDir(staging).filePath(Marker));
    QDir(staging).removeRecursively();
    return result;
}

Result rollBack(const QString &staging, const QString &program, const Step &step)
{
    const QStringList names = readMarker(staging).value_or(QStringList());
    const QDir programDir(program);
    const QDir staged(stagedFolder(staging));
    const QDir old(QDir(staging).filePath(OldFolder));
    Result result;
    // 1. What came in from the backup goes back to the staging folder.
    for (const QString &name : names) {
        if (exists(staged.filePath(name)) || !exists(programDir.filePath(name)))
            continue;
        if (!QFile::rename(programDir.filePath(name), staged.filePath(name)))
            result.error = QStringLiteral("无法移开") + programDir.filePath(name);
        step();
    }
    // 2. The old files back in, over a file of that name that came after a stop.
    for (const QString &name : topLevelFiles(old.path())) {
        if (!replaceFile(old.filePath(name), programDir.filePath(name)))
            result.error = QStringLiteral("无法放回") + programDir.filePath(name);
        step();
    }
    if (!result.error.isEmpty())
        return result;
    // The marker goes first: a stop after it only leaves staged copies to remove.
    result.whole = true;
    QFile::remove(QDir(staging).filePath(Marker));
    step();
    QDir(staging).removeRecursively();
    return result;
}

QList<Recovered> recover(const QString &program)
{
    QList<Recovered> recovered;
    const QStringList found = folderNamesWhere(
        program, [](QStringView name) { return name.startsWith(stagingPrefix(), Qt::CaseInsensitive); });
    for (const QString &name : found) {
        const QFileInfo folder(QDir(program).filePath(name));
        if (!folder.isDir() || folder.isSymLink())
            continue;
        Recovered one;
        one.staging = folder.filePath();
        one.decision = decide(one.staging);
        if (one.decision == Decision::Finish) {
            one.result = finish(one.staging, program, [] {});
            if (!one.result.whole) {
                one.decision = Decision::RollBack;
                one.finishError = one.result.error;
            }
        }
        if (one.decision == Decision::RollBack)
            one.result = rollBack(one.staging, program, [] {});
        recovered.append(one);
    }
    return recovered;
}

} // namespace RestoreTransaction
