#pragma once

#include <QObject>
#include <QRect>

#include <functional>

class IdleTime;
class MediaPlayer;
class QTimer;
class frmPlay;

// The idle watcher: every 20 seconds (tmrList_10S), after more than 19
// seconds without input anywhere on the desktop, brings the station back to
// its resting state (IdleWatch::plan decides). It reads the options and
// reaches the console's windows through hooks the station fills.
class IdleWatcher : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<bool()> autoBackList;    // 自动返回节目列表
        std::function<bool()> hideWindows;     // 隐藏窗口
        std::function<bool()> screenSaverMode; // 屏保模式
        std::function<bool()> dayStopped;      // outside the working period, or a no-play day
        std::function<void()> showFirstTaskTab;  // SSTab2 to 影音任务
        std::function<void()> showFirstListTab;  // SSTab1 to 播放列表
        std::function<void()> hideManagementWindows; // those already made, the console to the tray
        std::function<void()> placeCaptionTop;   // the caption at the caption window's top box
        std::function<QRect()> savedRect;        // the console's play-window boxes (pixels from the primary's corner)
        std::function<void()> showOverlay;
    };

    IdleWatcher(IdleTime &idle, frmPlay &playWindow, MediaPlayer &player, QObject *parent = nullptr);

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    // On from start-up to the end; a restart begins a new 20-second period.
    void start();
    void restart();
    void tmrList_10S_Timer();

    QTimer *tmrList_10S;

private:
    bool hook(const std::function<bool()> &f) const { return f && f(); }
    void run(const std::function<void()> &f) const
    {
        if (f)
            f();
    }

    IdleTime &m_idle;
    frmPlay &m_playWindow;
    MediaPlayer &m_player;
    Hooks m_hooks;
};
