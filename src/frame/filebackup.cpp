#include "frame/filebackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace FileBackup {

namespace {
const QStringList Patterns{QStringLiteral("*.ini"), QStringLiteral("*.txt")};

void search(const QString &folder, const QString &root, const QString &pattern, Found &found)
{
    const QDir dir(folder);
    // Without QDir::Hidden no dot-name is found; QDir::NoSymLinks leaves links out.
    for (const QFileInfo &file : dir.entryInfoList({pattern}, QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        found.files.append(file.filePath());
        found.names.append(QDir(root).relativeFilePath(file.filePath()));
    }
    for (const QFileInfo &sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name))
        search(sub.filePath(), root, pattern, found);
}

QString canonical(const QString &folder)
{
    return QFileInfo(folder).canonicalFilePath();
}

bool within(const QString &inner, const QString &outer)
{
    return outer == QLatin1String("/") || inner.startsWith(outer + QLatin1Char('/'));
}

bool exists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

enum class Copied { Yes, Existed, Failed };

Copied copyOne(const QString &file, const QString &target)
{
    if (exists(target))
        return Copied::Existed;
    if (!QDir().mkpath(QFileInfo(target).path()))
        return Copied::Failed;
    return QFile::copy(file, target) ? Copied::Yes : Copied::Failed;
}

bool moveFile(const QString &from, const QString &to)
{
    return !exists(to) && QDir().mkpath(QFileInfo(to).path()) && QFile::rename(from, to);
}

// The *.ini and *.txt files directly in the folder (links too: they are names there).
QStringList topLevelFiles(const QString &folder)
{
    QStringList names;
    for (const QFileInfo &file : QDir(folder).entryInfoList(Patterns, QDir::Files | QDir::System, QDir::Name))
        names.append(file.fileName());
    return names;
}
} // namespace

Found alf(const QString &folder)
{
    Found found;
    for (const QString &pattern : Patterns)
        search(QDir::cleanPath(folder), QDir::cleanPath(folder), pattern, found);
    return found;
}

QStringList Compare(const Found &a, const Found &b)
{
    QStringList only;
    for (int i = 0; i < a.names.size(); ++i)
        if (!b.names.contains(a.names.at(i)))
            only.append(a.files.at(i));
    return only;
}

QString checkFolders(const QString &source, const QString &backup)
{
    if (source.isEmpty())
        return QStringLiteral("请设置来源文件夹！");
    if (backup.isEmpty())
        return QStringLiteral("请设置目的文件夹！");
    if (!QFileInfo(source).isDir())
        return QStringLiteral("来源文件夹不存在！");
    if (!QFileInfo(backup).isDir())
        return QStringLiteral("目的文件夹不存在！");
    const QString from = canonical(source);
    const QString to = canonical(backup);
    if (from == to)
        return QStringLiteral("来源文件夹和目的文件夹不能相同！");
    if (from == QLatin1String("/"))
        return QStringLiteral("尚不支持来源文件夹从根目录开始！");
    if (to == QLatin1String("/"))
        return QStringLiteral("尚不支持来目的件夹从根目录开始！");
    if (within(to, from) || within(from, to))
        return QStringLiteral("目的文件夹不能在软件目录之内，也不能包含软件目录！");
    return {};
}

CopyReport CopyFiles(const QStringList &files, const QString &from, const QString &to, const Progress &progress)
{
    CopyReport report;
    const QDir fromDir(from);
    const QDir toDir(to);
    for (int i = 0; i < files.size(); ++i) {
        const QString &file = files.at(i);
        switch (copyOne(file, toDir.filePath(fromDir.relativeFilePath(file)))) {
        case Copied::Yes:
            ++report.copied;
            break;
        case Copied::Existed:
            report.existed.append(file);
            break;
        case Copied::Failed:
            report.failed.append(file);
            break;
        }
        if (progress)
            progress(i + 1, int(files.size()));
    }
    return report;
}

QString stationName(const QString &name)
{
    if (name != name.toUpper())
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + name.mid(dot).toLower();
}

RestoreReport restore(const QString &backup, const QString &program, const Progress &progress)
{
    const Found found = alf(backup);
    const QDir programDir(program);
    const QString staging = programDir.filePath(QStringLiteral(".tollanix-restore-") +
                                                QUuid::createUuid().toString(QUuid::WithoutBraces));
    const QDir newDir(staging + QStringLiteral("/new"));
    const QDir oldDir(staging + QStringLiteral("/old"));
    const auto fail = [&](const QString &error) {
        QDir(staging).removeRecursively();
        return RestoreReport{false, error};
    };

    // 1. The whole backup into the staging folder; the program folder is untouched so far.
    QStringList staged;
    for (int i = 0; i < found.files.size(); ++i) {
        const QString name = stationName(found.names.at(i));
        if (staged.contains(name))
            continue; // two names of one file in different letter cases: the first found wins
        if (copyOne(found.files.at(i), newDir.filePath(name)) != Copied::Yes)
            return fail(QStringLiteral("无法复制") + found.files.at(i));
        staged.append(name);
        if (progress)
            progress(i + 1, int(found.files.size()));
    }

    // 2. The old files aside, the staged ones in, each move undone on a failure.
    QStringList movedAside;
    QStringList movedIn;
    const auto undo = [&](const QString &error) {
        bool back = true;
        for (const QString &name : std::as_const(movedIn))
            back = QFile::rename(programDir.filePath(name), newDir.filePath(name)) && back;
        for (const QString &name : std::as_const(movedAside))
            back = QFile::rename(oldDir.filePath(name), programDir.filePath(name)) && back;
        if (back)
            return fail(error);
        // What could not go back stays in the staging folder, never deleted.
        return RestoreReport{false, error + QStringLiteral("；原文件保存在") + oldDir.path()};
    };
    for (const QString &name : topLevelFiles(program)) {
        if (!moveFile(programDir.filePath(name), oldDir.filePath(name)))
            return undo(QStringLiteral("无法移开") + programDir.filePath(name));
        movedAside.append(name);
    }
    for (const QString &name : std::as_const(staged)) {
        const QString target = programDir.filePath(name);
        if (exists(target) && name.contains(QLatin1Char('/')))
            continue; // a sub-folder's file that is there stays
        if (!moveFile(newDir.filePath(name), target))
            return undo(QStringLiteral("无法还原") + target);
        movedIn.append(name);
    }
    QDir(staging).removeRecursively();
    return {true, {}};
}

} // namespace FileBackup
