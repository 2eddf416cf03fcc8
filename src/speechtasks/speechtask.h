#pragma once

#include "store/inilist.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// One timed speech task: a section "TTS" + n of 【TTS】.ini with its 17 keys,
// the texts kept as stored. The keys are numbered in the order of the task
// grid's columns 1 to 17, which is also the order of a whole-file rewrite.
struct SpeechTask {
    enum Key {
        Name,
        TimeStart,
        TimeEnd,
        DateStart,
        DateEnd,
        Week,
        Interval,
        Frequency,
        BGVolume,
        Tone,
        Speaker,
        Rate,
        TxtVolume,
        BGMusic,
        Index,
        Delay,
        Switch,
        KeyCount
    };
    using KeyOrder = std::array<Key, KeyCount>;

    int section = 0; // number of the section it was read from: its identity
    std::array<QString, KeyCount> values;

    // "TTS_Name", "TTS_TimeStart", ...
    static QString keyName(Key key);
    // Grid and rewrite order: the order of the enum.
    static const KeyOrder &rewriteOrder();
    // The order in which the editor writes a new task.
    static const KeyOrder &editorOrder();

    static SpeechTask fromItem(const NumberedItem &item);
    IniFields fields(const KeyOrder &order) const;

    const QString &value(Key key) const { return values[size_t(key)]; }
    QString &value(Key key) { return values[size_t(key)]; }

    // TTS_Name without blanks at its ends: the base name of the content file.
    QString name() const { return value(Name).trimmed(); }
    bool isOn() const;
    // Times of day as seconds since midnight; dates as dates. nullopt when
    // the text cannot be read.
    std::optional<int> startSecond() const;
    std::optional<int> endSecond() const;
    std::optional<QDate> firstDate() const;
    std::optional<QDate> lastDate() const;
    // The whole number at the start of TTS_Interval ("12abc" is 12).
    int intervalMinutes() const;

    // "HH:mm:ss" (or "H:mm:ss") as seconds since midnight.
    static std::optional<int> readTime(const QString &text);
    // Seconds since midnight as "HH:mm:ss"; 86400 and beyond count on past 24.
    static QString timeText(int second);
};
