#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class IniDocument;

// A task's own list file (the task's name + ".ini"): its media entries, its
// pictures and how the pictures are shown.
//
//   [多媒体文件数量] 数量=m  图片总数量=p
//   [歌曲]          歌曲名称0 .. 歌曲名称(m-1)
//   [图片]          图片路径0 .. 图片路径(p-1)
//   [图片播放模式]   模式=0 in order (循环) | 1 random (随机)
//   [时间]          图片切换时间=seconds between two pictures
struct TaskMediaList {
    QStringList media;
    QStringList pictures;
    int pictureMode = 0;
    QString switchSeconds = QStringLiteral("5"); // as stored, blanks removed

    // The list file of a task: its name, trimmed, + ".ini" in the program
    // folder; nullopt when the name fails the name check, so no path is ever
    // built from a name such as "../x" or "【SONG】".
    static std::optional<QString> fileOf(const QString &taskName);

    // Reads the file. The counts say how many entries belong to the list:
    // keys numbered at or above a count are left over from a longer list and
    // not read; a counted key that is missing or empty is skipped with a log
    // line. A missing file gives an empty list (logged); nullopt when the
    // file exists but cannot be read (logged by the store).
    static std::optional<TaskMediaList> load(const QString &path, QStringList *log = nullptr);
    // The list a document of such a file holds, as load() reads it; path
    // names the file in the log lines.
    static TaskMediaList fromDocument(const IniDocument &doc, const QString &path, QStringList *log = nullptr);

    // Replaces the file with this list in one atomic write; refused when the
    // file holds what could not be read.
    bool save(const QString &path, QString *error = nullptr) const;
};
