#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class IniDocument;

// 【IMAGE】.ini, the media advert of the picture show: its pictures, its
// music and how both are played.
//
//   [设置]             个性音量, 图片播放模式 (0 loop, 1 random), 图片切换时间 (s),
//                      音乐模式 (0 顺序, 1 循环, 2 随机), 播放音乐=1, 停播日期音乐静音
//   [图片文件数量]     数量=n
//   [图片]             图片路径0 .. 图片路径(n-1)
//   [多媒体文件数量]   多媒体数量=m
//   [歌曲]             歌曲名称0 .. 歌曲名称(m-1)
struct AdvertFile {
    QStringList pictures;
    QStringList music;
    // Unset when the stored number names no option: the current one stays.
    std::optional<int> pictureOrder;
    std::optional<int> musicMode;
    QString volume = QStringLiteral("0");     // 个性音量 as its leading number
    QString switchTime = QStringLiteral("0"); // 图片切换时间 as its leading number
    bool noDateMute = false;

    enum class Check { Ok, BadSwitchTime, BadVolume };
    // The save's checks, switch time first: 5 to 60 seconds, volume 0 to 100;
    // an empty text fails.
    static Check check(const QString &switchTime, const QString &volume);

    // Reads the file whole; a missing file gives empty lists and "0" values.
    // Counts beyond the keys load what is there. An unreadable file gives
    // the same, with a line in the log.
    static AdvertFile load(const QString &path, QStringList *log = nullptr);

    // The whole file in its key order: 个性音量, 数量, the 图片路径 keys,
    // 图片播放模式, 图片切换时间, 多媒体数量, the 歌曲名称 keys, 音乐模式,
    // 播放音乐, 停播日期音乐静音. False when a value cannot be stored.
    bool fill(IniDocument &doc) const;
    // Replaces the file in one atomic write.
    bool save(const QString &path, QString *error = nullptr) const;
};
