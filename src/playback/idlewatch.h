#pragma once

#include <optional>

// What one tick of the idle watcher reads.
struct IdleTickInput {
    std::optional<long long> idleMs; // time since the last input; nullopt when it could not be asked
    bool autoBackList = false;       // 自动返回节目列表
    bool hideWindows = false;        // 隐藏窗口
    bool screenSaverMode = false;    // 屏保模式
    bool playWindowVisible = false;
    bool hiddenBySaverClick = false; // the play window was hidden by a click in screen-saver mode
    bool dayStopped = false;         // outside the working period, or a no-play day
};

// What that tick does. Every tick that acts also returns the list tabs to
// their first page, puts the caption back at its set height and parks the
// pointer.
struct IdleTickPlan {
    bool act = false;
    bool taskTabBack = false;      // the task tabs to 影音任务 (closing the mirrors)
    bool hideWindows = false;      // the management windows already made
    bool returnPlayWindow = false; // the play window back at its saved place, playing on
};

namespace IdleWatch {

// More than this many milliseconds without input is idleness.
constexpr long long idleLimitMs = 19000;

// The screen-saver return brings back only a play window that the
// screen-saver click hid, and never on a stopped day: it would replay media
// outside the working period or on a no-play day.
IdleTickPlan plan(const IdleTickInput &input);

} // namespace IdleWatch
