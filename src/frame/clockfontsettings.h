#pragma once

#include <QString>

#include <optional>

// The overlay clock's font as stored in [时间字体] of 【CONTROL】.ini. Each
// field is present only when it is to be applied; fields after the first
// unusable one (from the size on) are absent, so the clock keeps its own.
struct ClockFontSettings {
    std::optional<QString> name;
    std::optional<double> pointSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strikeOut;
    // Decimal BGR colour value (0x00BBGGRR).
    std::optional<int> foreColorBgr;

    bool operator==(const ClockFontSettings &) const = default;
};
