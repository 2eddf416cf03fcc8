/*
 * Keeps parsed documents in one process-wide table keyed by path, each beside the stat data of the
 * file version it came from. get() serves an entry while that data still matches and parses again
 * otherwise; store() saves and then enters what it wrote. rewrite() passes through get() before
 * store(). The table takes no lock, so calls must not overlap.
 */
#include "store/inicache.h"

#include "store/messagelog.h"

#include <QFile>
#include <QHash>

#include <sys/stat.h>

namespace IniCache {

namespace {
// The change time also reveals an edit in place that kept the size and had its modification time
// set back.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const Identity &o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

// A null doc records that this version was found unreadable.
struct Entry {
    Identity identity;
    std::shared_ptr<const IniDocument> doc;
};

constexpr qsizetype maxEntries = 64;
QHash<QString, Entry> entries;

std::optional<Identity> identityOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return Identity{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// A new path arriving at a full table empties it whole; documents already handed out live on
// through their shared pointers.
void remember(const QString &path, const Identity &identity, std::shared_ptr<const IniDocument> doc)
{
    if (entries.size() >= maxEntries && !entries.contains(path))
        entries.clear();
    entries.insert(path, Entry{identity, std::move(doc)});
}
} // namespace

std::shared_ptr<const IniDocument> get(const QString &path)
{
    if (path.isEmpty())
        return std::make_shared<const IniDocument>();
    // Taken before the load, so that a second look afterwards shows whether the file changed
    // meanwhile.
    const auto identity = identityOf(path);
    if (!identity) {
        entries.remove(path);
        return std::make_shared<const IniDocument>();
    }
    const auto it = entries.constFind(path);
    if (it != entries.constEnd() && it->identity == *identity)
        return it->doc;
    auto loaded = IniDocument::load(path);
    std::shared_ptr<const IniDocument> doc;
    if (loaded)
        doc = std::make_shared<const IniDocument>(std::move(*loaded));
    else
        logLine(QStringLiteral("无法读取文件，文件保持原样：") + path);
    // A file changed while it was read gets no entry; the next read parses
    // again. An unreadable version is remembered too, so it is logged once.
    if (identityOf(path) == identity)
        remember(path, *identity, doc);
    else
        entries.remove(path);
    return doc;
}

bool store(const QString &path, const IniDocument &doc, QString *error)
{
    QString reason;
    if (!doc.save(path, &reason)) {
        // After a failed save the next get() goes back to the disk.
        entries.remove(path);
        logLine(QStringLiteral("写文件失败：") + path + QStringLiteral("，") + reason);
        if (error)
            *error = reason;
        return false;
    }
    // The identity must be read after the save, which made a new version.
    if (const auto identity = identityOf(path))
        remember(path, *identity, std::make_shared<const IniDocument>(doc));
    return true;
}

bool rewrite(const QString &path, const IniDocument &doc, QString *error)
{
    // A missing file comes back as an empty document, so a first list can be written.
    const auto current = get(path);
    if (!current || current->unreadableLines() > 0) {
        const QString reason = QStringLiteral("文件中有无法读取的内容，未重写");
        logLine(reason + QStringLiteral("：") + path);
        if (error)
            *error = reason;
        return false;
    }
    return store(path, doc, error);
}

} // namespace IniCache
