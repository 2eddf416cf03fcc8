#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The plain rules of a task's start: the title text, the play mode, and the
// path checks of its media and pictures.
namespace TaskPlayout {

// The title label's text while a task plays: "正在播放：" and the name, cut
// after 16 characters in all.
QString playingTitle(const QString &taskName);

// The play mode of a task's Recurrence text: 0 "顺序", 1 "循环", 2 "随机";
// nullopt for any other text, which keeps the current mode.
std::optional<int> playModeIndex(const QString &text);

// An entry stays when it is a stream address or names an existing file or
// folder.
bool entryPlayable(const QString &entry);

// Removes the media entries that cannot be played, in order, and gives one
// report line for each: the task's name, "定时任务的音乐路径错误！  " and
// the path.
QStringList removeMissingMedia(QStringList &entries, const QString &taskName);
// The report line of one such entry.
QString missingMediaLine(const QString &taskName, const QString &path);

// Removes the pictures that cannot be shown, in order, and gives one report
// line for each: the path and "，路径错误，已自动删除！".
QStringList removeMissingPictures(QStringList &pictures);

} // namespace TaskPlayout
