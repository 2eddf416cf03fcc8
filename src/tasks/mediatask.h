#pragma once

#include "store/inilist.h"

#include <QString>

#include <optional>

// One timed media task as stored in its FileInfo section of 【SONG】.ini.
// The texts are kept as stored (the name trimmed); the readers below give
// their meaning.
struct MediaTask {
    int section = 0;    // number of the FileInfo section it was read from: its identity
    QString name;       // Name, blanks at both ends removed
    QString time;       // Time: start "HH:mm:ss"
    QString duration;   // Duration: END time "HH:mm:ss"
    QString type;       // Type: the task's own volume 0..100
    QString device;     // Device: day rule
    QString recurrence; // Recurrence: play mode "顺序", "循环" or "随机"
    QString remind;     // Remind: "开" on, "关" off
    QString index;      // Index as stored
    // Keys the section did not hold; writes leave them out while they are
    // empty, so a section read short gets no empty keys added.
    QStringList absentKeys;
    bool cut = false; // the file ended inside the section, in mid-line

    static constexpr int DefaultVolume = 50;

    static MediaTask fromItem(const NumberedItem &item);
    // The eight keys in writing order, less the absent ones still empty.
    IniFields fields() const;
    // Whether the section was read whole: every key but Index there, and
    // the file not cut inside it.
    bool readWhole() const;

    bool isOn() const;
    std::optional<int> startSecond(QString *reason = nullptr) const;
    std::optional<int> endSecond(QString *reason = nullptr) const;
    // The task's volume; nullopt, with the reason, when Type is not a whole
    // number 0..100.
    std::optional<int> volume(QString *reason = nullptr) const;
};
