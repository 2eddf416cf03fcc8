#pragma once

#include <QString>

#include <optional>

class Class1;

// The caption style of [ZM_SET] in 【CONTROL】.ini, its first eight keys as
// text, as stored (missing keys read as empty).
struct CaptionStyle {
    QString backColour;     // ZM_BackColor: stored colour number
    QString noLogoTime;     // "0" or "1"
    QString showBackColour; // show_ZM_Backcolor: "0" or "1"
    QString move;           // MOVE: pixels per step
    QString jump;           // JUMP: milliseconds per step
    QString y;              // caption top in pixels
    QString manner;         // " 0" timed, " 1" loop, " 2" once
    QString changeTime;     // titleChangeTime: switch time in minutes

    bool operator==(const CaptionStyle &) const = default;

    static inline const QString Section = QStringLiteral("ZM_SET");

    static CaptionStyle read(const Class1 &ini);
    // Writes the eight keys in their order; false when a write failed.
    bool write(Class1 &ini) const;
};

// 滚动文字 of [复选控制] in 【CONTROL】.ini: the stored state of the
// console's 字幕任务 box; none when missing or no number.
std::optional<int> storedCaptionsSwitch();
