#pragma once

#include <QString>

// What the play list asks of the console around it.
class PlayListLinks {
public:
    virtual ~PlayListLinks() = default;
    // Tab 0 of the console's tab control.
    virtual void showPlayListTab() = 0;
    // The console's title line Label2 ("正在播放：...").
    virtual QString titleText() const = 0;
    virtual void setTitleText(const QString &text) = 0;
    // The idle watcher's 20-second count begins again.
    virtual void restartIdleWatcher() = 0;
    // The play window full screen.
    virtual void enterFullScreen() = 0;
    // The name of the task in the task grid's current row.
    virtual QString currentTaskName() const = 0;
    // End time ("HH:mm:ss") of the running timed task, "" when none.
    virtual QString timedTaskEnd() const = 0;
    // Manual play took the player: the running task's end no longer stops it.
    virtual void cancelTimedTaskEnd() = 0;
};
