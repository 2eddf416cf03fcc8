#pragma once

#include <QString>

// What play-now does to the main play list and the play window beyond the
// steps it shares with a task's start.
class PlayNowTarget {
public:
    virtual ~PlayNowTarget() = default;

    // 全部插播: the preview list appended to the play list, missing files dropped.
    virtual void appendPreviewList() = 0;
    virtual int playListCount() const = 0;
    // The play list's selected entry; empty when none is selected.
    virtual QString selectedEntry() const = 0;
    // The play window's video area shown or hidden.
    virtual void showVideoArea(bool shown) = 0;
};
