#include "frame/filebackup.h"

#include "frame/confinedpath.h"
#include "frame/restoretransaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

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

bool exists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

enum class Copied { Yes, Existed, Failed, Skipped };

// Copies file to name below root, making the folders it needs inside root;
// why says why a folder was refused.
Copied copyOne(const QString &file, const QString &root, const QString &name, QString *why)
{
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const QString folder = ConfinedPath::makeFolder(root, slash < 0 ? QString() : name.left(slash), why);
    if (folder.isEmpty())
        return Copied::Skipped;
    const QString target = folder + QLatin1Char('/') + name.mid(slash + 1);
    if (exists(target))
        return Copied::Existed;
    return QFile::copy(file, target) ? Copied::Yes : Copied::Failed;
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
    if (ConfinedPath::inside(to, from) || ConfinedPath::inside(from, to))
        return QStringLiteral("目的文件夹不能在软件目录之内，也不能包含软件目录！");
    return {};
}

CopyReport CopyFiles(const QStringList &files, const QString &from, const QString &to, const Progress &progress)
{
    CopyReport report;
    const QDir fromDir(from);
    for (int i = 0; i < files.size(); ++i) {
        const QString &file = files.at(i);
        const QString name = fromDir.relativeFilePath(file);
        QString why;
        switch (copyOne(file, to, name, &why)) {
        case Copied::Yes: ++report.copied; break;
        case Copied::Existed: report.existed.append(file); break;
        case Copied::Failed: report.failed.append(file); break;
        case Copied::Skipped: report.skipped.append(name + QStringLiteral("（") + why + QStringLiteral("）")); break;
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
    const QString staging = RestoreTransaction::makeStaging(program);
    if (staging.isEmpty())
        return {false, QStringLiteral("无法在软件目录下创建还原用的文件夹"), {}};
    const QString staged = RestoreTransaction::stagedFolder(staging);
    const int total = int(found.files.size());
    const auto step = [&] {
        if (progress)
            progress(total, total);
    };
    const auto undo = [&](const QString &error) {
        const RestoreTransaction::Result back = RestoreTransaction::rollBack(staging, program, step);
        // What could not go back stays in the staging folder, never deleted.
        return RestoreReport{false, back.whole ? error : error + QStringLiteral("；原文件保存在") + staging, {}};
    };

    // 1. The whole backup into the staging folder; the program folder is untouched so far.
    QSet<QString> names;
    QStringList topLevel;
    for (int i = 0; i < total; ++i) {
        const QString name = stationName(found.names.at(i));
        if (names.contains(name))
            continue; // two names of one file in different letter cases: the first found wins
        QString why;
        if (copyOne(found.files.at(i), staged, name, &why) != Copied::Yes)
            return undo(QStringLiteral("无法复制") + found.files.at(i));
        names.insert(name);
        if (!name.contains(QLatin1Char('/')))
            topLevel.append(name);
        if (progress)
            progress(i + 1, total);
    }
    QString error;
    if (!RestoreTransaction::writeMarker(staging, topLevel, &error))
        return undo(QStringLiteral("无法写入") + error);

    // 2. From here on a stop is finished by the next start.
    const RestoreTransaction::Result result = RestoreTransaction::finish(staging, program, step);
    if (!result.whole)
        return undo(result.error);
    return {true, {}, result.skipped};
}

QStringList recoverRestores(const QString &program)
{
    QStringList lines;
    for (const RestoreTransaction::Recovered &one : RestoreTransaction::recover(program)) {
        const RestoreTransaction::Result &result = one.result;
        if (!result.whole)
            lines.append(QStringLiteral("上次的还原数据中途停止，未能恢复软件目录：") + result.error +
                         QStringLiteral("；文件保存在") + one.staging);
        else if (one.decision == RestoreTransaction::Decision::Finish)
            lines.append(QStringLiteral("上次的还原数据中途停止，已完成还原：软件目录下为备份中的文件"));
        else if (one.finishError.isEmpty())
            lines.append(QStringLiteral("上次的还原数据中途停止，已撤销还原：软件目录下为还原前的文件"));
        else
            lines.append(QStringLiteral("上次的还原数据中途停止，未能完成（") + one.finishError +
                         QStringLiteral("），已撤销还原：软件目录下为还原前的文件"));
        for (const QString &file : result.skipped)
            lines.append(QStringLiteral("还原数据时未还原：") + file);
    }
    return lines;
}

} // namespace FileBackup
