/*
 * Converts between a task's ini file and a TaskMediaList. load() takes the document from IniCache
 * and hands it to fromDocument(), which reads the counts and then picks the numbered keys below
 * them. save() goes the other way: it fills a fresh document, numbering entries from 0, and
 * replaces the whole file, so keys left over from a longer list disappear.
 */
#include "tasks/taskmedialist.h"

#include "common/namecheck.h"
#include "store/inicache.h"
#include "store/inidocument.h"
#include "store/leadingnumber.h"

#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <optional>
#include <vector>

namespace {
const QString countSection = QStringLiteral("多媒体文件数量");
const QString mediaCountKey = QStringLiteral("数量");
const QString pictureCountKey = QStringLiteral("图片总数量");
const QString mediaSection = QStringLiteral("歌曲");
const QString mediaKey = QStringLiteral("歌曲名称");
const QString pictureSection = QStringLiteral("图片");
const QString pictureKey = QStringLiteral("图片路径");
const QString modeSection = QStringLiteral("图片播放模式");
const QString modeKey = QStringLiteral("模式");
const QString timeSection = QStringLiteral("时间");
const QString timeKey = QStringLiteral("图片切换时间");

// The number after the word of a key ("歌曲名称12" gives 12), -1 for other keys.
int entryNumber(const QString &key, const QString &word)
{
    if (key.size() <= word.size() || !key.startsWith(word, Qt::CaseInsensitive))
        return -1;
    const QStringView digits = QStringView(key).mid(word.size());
    // Each character is tested because toInt() alone would also accept a sign, as in "+3".
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    // One number has one spelling: "歌曲名称0" is entry 0, but "歌曲名称07" is not entry 7.
    if (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        return -1;
    // Digits too large for an int fail here and the key is ignored.
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? n : -1;
}

// Entries word0 .. word(count-1) in number order, the first of duplicates.
// Walks the section's keys rather than the count, so a huge count costs
// nothing; numbers at or above the number of keys cannot all be there and
// are sorted apart.
QStringList readEntries(const IniDocument &doc, const QString &section, const QString &word, int count,
                        const QString &path, QStringList *log)
{
    const QList<QPair<QString, QString>> lines = doc.keyLines(section);
    // With count 5 and the keys 0, 1 and 3, direct is 3: entries 0 and 1 go into slots, 3 goes
    // into the map, and the result keeps the order 0, 1, 3. A negative count gives no slots, and
    // the loop below then skips every key.
    const qsizetype direct = std::min<qsizetype>(count, lines.size());
    std::vector<std::optional<QString>> inOrder(size_t(std::max<qsizetype>(direct, 0)));
    QMap<int, QString> beyond;
    qsizetype found = 0;
    for (const auto &[key, value] : lines) {
        const int n = entryNumber(key, word);
        if (n < 0 || n >= count)
            continue;
        if (n < direct ? inOrder[size_t(n)].has_value() : beyond.contains(n))
            continue;
        if (n < direct)
            inOrder[size_t(n)] = value;
        else
            beyond.insert(n, value);
        // Counts distinct numbers, including those whose value is empty; take() adds the empty
        // ones to missing later.
        ++found;
    }
    QStringList entries;
    entries.reserve(found);
    int missing = 0;
    const auto take = [&](const QString &value) {
        if (value.isEmpty())
            ++missing;
        else
            entries.append(value);
    };
    for (const std::optional<QString> &value : inOrder)
        if (value)
            take(*value);
    for (const QString &value : std::as_const(beyond))
        take(value);
    // Adds the numbers that have no key at all. With count 5 and the keys 0, 1 and 3, where 1 is
    // empty, take() has counted 1 and this adds 5 - 3 = 2, so 3 are reported. A negative total
    // logs nothing.
    missing += count - int(found);
    if (missing > 0 && log)
        log->append(QStringLiteral("%1 中 [%2] 少了 %3 项，已跳过").arg(path, section).arg(missing));
    return entries;
}
} // namespace

std::optional<QString> TaskMediaList::fileOf(const QString &taskName)
{
    return NameCheck::itemFilePath(taskName, QStringLiteral(".ini"));
}

std::optional<TaskMediaList> TaskMediaList::load(const QString &path, QStringList *log)
{
    if (!QFileInfo::exists(path)) {
        if (log)
            log->append(QStringLiteral("任务列表文件不存在：%1").arg(path));
        return TaskMediaList();
    }
    const auto doc = IniCache::get(path);
    if (!doc)
        return std::nullopt; // the store has logged the file by name
    return fromDocument(*doc, path, log);
}

TaskMediaList TaskMediaList::fromDocument(const IniDocument &doc, const QString &path, QStringList *log)
{
    TaskMediaList list;
    const auto number = [&doc](const QString &section, const QString &key) {
        return leadingInt(doc.value(section, key).value_or(QString()));
    };
    list.media = readEntries(doc, mediaSection, mediaKey, number(countSection, mediaCountKey), path, log);
    list.pictures = readEntries(doc, pictureSection, pictureKey, number(countSection, pictureCountKey), path, log);
    // Every number other than 1 falls back to in-order play; save() applies the same rule.
    list.pictureMode = number(modeSection, modeKey) == 1 ? 1 : 0;
    // A file without this key gives an empty text; the default "5" stays only in a list that was
    // not read from a document.
    list.switchSeconds = doc.value(timeSection, timeKey).value_or(QString());
    return list;
}

bool TaskMediaList::save(const QString &path, QString *error) const
{
    IniDocument doc;
    // ok stops the chain at the first text the document refuses. Until rewrite() everything
    // happens in memory, so a refusal leaves the file untouched.
    bool ok = doc.setValue(countSection, mediaCountKey, QString::number(media.size())) &&
              doc.setValue(countSection, pictureCountKey, QString::number(pictures.size()));
    for (int i = 0; ok && i < media.size(); ++i)
        ok = doc.setValue(mediaSection, mediaKey + QString::number(i), media.at(i));
    for (int i = 0; ok && i < pictures.size(); ++i)
        ok = doc.setValue(pictureSection, pictureKey + QString::number(i), pictures.at(i));
    ok = ok && doc.setValue(modeSection, modeKey, QString::number(pictureMode == 1 ? 1 : 0)) &&
         doc.setValue(timeSection, timeKey, switchSeconds);
    if (!ok) {
        if (error)
            *error = QStringLiteral("列表中有无法保存的文字（含换行符）");
        return false;
    }
    return IniCache::rewrite(path, doc, error);
}
