#include "platform/filebytes.h"

#include "platform/foldernames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>

#include <unistd.h>

namespace FileBytes {

namespace {
// A temporary of write() is the file's name, this mark and six letters or digits.
const QString temporaryMark = QStringLiteral(".tollanix-");
// Tested once at the start of write(), so a write already past that test still completes.
std::atomic<bool> writesHeld = false;

QString randomTag()
{
    static const QLatin1StringView letters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString tag;
    for (int i = 0; i < 6; ++i)
        tag += letters.at(QRandomGenerator::global()->bounded(int(letters.size())));
    return tag;
}

bool failWith(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}
} // namespace

std::optional<QByteArray> read(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void holdWrites(bool held)
{
    writesHeld = held;
}

bool write(const QString &path, const QByteArray &bytes, QString *error)
{
    if (path.isEmpty())
        return failWith(error, QStringLiteral("empty path"));
    if (writesHeld)
        return failWith(error, QStringLiteral("files are being restored"));
    // A link is followed: the file it names is replaced, not the link.
    const QFileInfo info(path);
    // The temporary is made beside the link's target, which keeps the rename within one folder.
    const QString target = info.isSymLink() ? info.symLinkTarget() : path;

    QFile file;
    for (int attempt = 0;; ++attempt) {
        file.setFileName(target + temporaryMark + randomTag());
        // NewOnly fails on a name already in use, so no existing file is overwritten.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        // Only a name clash earns another tag, up to ten in all; after other failures the file
        // does not exist and the loop ends.
        if (attempt == 9 || !file.exists())
            return failWith(error, file.errorString());
    }
    // The rename brings the temporary's permissions along, so the old file's are copied to it
    // first.
    if (QFileInfo::exists(target))
        file.setPermissions(QFile::permissions(target));
    // flush() hands Qt's buffer to the system and fsync() puts it on disk; both must precede the
    // rename, or a crash could leave the target incomplete.
    const bool written = file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
    // Taken before close() and remove(), which can change it.
    const QString writeError = file.errorString();
    file.close();
    if (!written) {
        file.remove();
        return failWith(error, writeError);
    }
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        // Read before remove(), which may overwrite errno.
        const QString reason = qt_error_string(errno);
        file.remove();
        return failWith(error, reason);
    }
    return true;
}

QStringList removeLeftovers(const QString &folder)
{
    static const QRegularExpression leftover(QRegularExpression::escape(temporaryMark) +
                                             QStringLiteral("[A-Za-z0-9]{6}$"));
    QStringList removed;
    const QStringList names = folderNamesWhere(
        folder, [](QStringView name) { return name.contains(temporaryMark) && leftover.match(name).hasMatch(); });
    for (const QString &name : names) {
        const QFileInfo file(QDir(folder).filePath(name));
        if (!file.isDir() && QFile::remove(file.filePath()))
            removed.append(name);
    }
    return removed;
}

} // namespace FileBytes
