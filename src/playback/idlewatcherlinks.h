#pragma once

#include <QRect>

// What the idle watcher reads of the options and does to the console's
// windows when it brings the station back to rest.
class IdleWatcherLinks {
public:
    virtual ~IdleWatcherLinks() = default;
    virtual bool autoBackList() const = 0;    // 自动返回节目列表
    virtual bool hideWindows() const = 0;     // 隐藏窗口
    virtual bool screenSaverMode() const = 0; // 屏保模式
    // Outside the working period, or a no-play day.
    virtual bool dayStopped() const = 0;
    virtual void showFirstTaskTab() = 0; // SSTab2 to 影音任务
    virtual void showFirstListTab() = 0; // SSTab1 to 播放列表
    // Those already made hidden, the console to the tray.
    virtual void hideManagementWindows() = 0;
    // The caption at the caption window's top box.
    virtual void placeCaptionTop() = 0;
    // The console's play-window boxes (pixels from the primary's corner).
    virtual QRect savedRect() const = 0;
    virtual void showOverlay() = 0;
};
