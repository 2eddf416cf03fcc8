#pragma once

#include <QString>

// What the play list asks of the console around it.
class PlayListLinks {
public:
    virtual ~PlayListLinks() = default;
    // Tab 0 of the console's tab control.
    virtual void showPlayListTab() = 0;
    // The idle watcher's 20-second count begins again.
    virtual void restartIdleWatcher() = 0;
    // The play window full screen.
    virtual void enterFullScreen() = 0;
    // The name of the task in the task grid's current row.
    virtual QString currentTaskName() const = 0;
};
