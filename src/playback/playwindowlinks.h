#pragma once

// What the play window asks of the console, the window menu and the
// picture show.
class PlayWindowLinks {
public:
    virtual ~PlayWindowLinks() = default;
    // 屏保模式 ticked.
    virtual bool screenSaverMode() const = 0;
    // 锁定视窗 ticked.
    virtual bool lockViewer() const = 0;
    // The console's play-window height box.
    virtual int playHeightBox() const = 0;
    // The speech window's count of songs between speeches.
    virtual int songsBetweenSpeeches() const = 0;
    // The pictures of the picture show's live list.
    virtual int pictureCount() const = 0;
    // The picture show's slide clock on or off.
    virtual void runSlideClock(bool on) = 0;
    // Play window, overlay and console hidden, the tray icon shown.
    virtual void hideToTray() = 0;
    virtual void showOverlay() = 0;
    // The window menu 视窗管理 at the pointer.
    virtual void openWindowMenu() = 0;
};
