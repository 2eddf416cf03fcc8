/*
 * Keeps one temporary folder for the whole process and a list of the files named in it.
 * inputFile() clears what the input before left and then names a new file, so a target calls it
 * before any outputFile().
 */
#include "fuzzsupport.h"

#include "store/messagelog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace Fuzz {

namespace {
QTemporaryDir &folder()
{
    // Made on first use and never deleted, so the folder stays for all inputs and TOLLANIX_HOME
    // keeps pointing to it.
    static QTemporaryDir *dir = [] {
        auto *d = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/tollanix-fuzz-XXXXXX"));
        qputenv("TOLLANIX_HOME", QFile::encodeName(d->path()));
        return d;
    }();
    return *dir;
}

QStringList written;
// Not set back when files are removed, so a later input does not get an earlier name.
int serial = 0;

// Messages logged with no message log installed are held for one; a sink
// that takes them and goes drops them.
void dropHeldMessages()
{
    MessageLog sink;
    installMessageLog(&sink);
    installMessageLog(nullptr);
}
} // namespace

QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

QString outputFile(const QString &suffix)
{
    const QString path = folder().filePath(QStringLiteral("f%1%2").arg(++serial).arg(suffix));
    written.append(path);
    return path;
}

QString inputFile(const QByteArray &bytes, const QString &suffix)
{
    for (const QString &path : std::as_const(written))
        QFile::remove(path);
    written.clear();
    dropHeldMessages();
    const QString path = outputFile(suffix);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail("cannot write the input file", path);
    return path;
}

void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "fuzz check failed: %s %s\n", what, detail.toUtf8().constData());
    std::abort();
}

} // namespace Fuzz
