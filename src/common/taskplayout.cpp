#include "common/taskplayout.h"

#include "platform/streamaddress.h"

#include <QFileInfo>

namespace TaskPlayout {

QString playingTitle(const QString &taskName)
{
    // The prefix takes 5 of the 16 characters, which leaves 11 for the name.
    return (QStringLiteral("正在播放：") + taskName).left(16);
}

std::optional<int> playModeIndex(const QString &text)
{
    // The position in this list is the mode number, so the order must not change. The match is
    // exact, blanks included.
    static const QStringList captions{QStringLiteral("顺序"), QStringLiteral("循环"), QStringLiteral("随机")};
    const qsizetype i = captions.indexOf(text);
    if (i < 0)
        return std::nullopt;
    return int(i);
}

bool entryPlayable(const QString &entry)
{
    return isStreamAddress(entry) || (!entry.isEmpty() && QFileInfo::exists(entry));
}

namespace {
// Splits the entries in one pass, keeping order and duplicates. The caller's list is replaced only
// after the loop, which still reads from it.
template<typename Line>
QStringList removeUnplayable(QStringList &entries, Line line)
{
    QStringList lines;
    QStringList kept;
    kept.reserve(entries.size());
    for (const QString &entry : std::as_const(entries)) {
        if (entryPlayable(entry))
            kept.append(entry);
        else
            lines.append(line(entry));
    }
    entries = kept;
    return lines;
}
} // namespace

QStringList removeMissingMedia(QStringList &entries, const QString &taskName)
{
    return removeUnplayable(entries, [&](const QString &path) { return missingMediaLine(taskName, path); });
}

QString missingMediaLine(const QString &taskName, const QString &path)
{
    return taskName + QStringLiteral("定时任务的音乐路径错误！  ") + path;
}

QStringList removeMissingPictures(QStringList &pictures)
{
    return removeUnplayable(pictures,
                            [](const QString &path) { return path + QStringLiteral("，路径错误，已自动删除！"); });
}

} // namespace TaskPlayout
