#pragma once

#include "common/longlivedwindow.h"

// The broadcast-script editor: one window object, opened from the speech
// window; closing or the idle watcher only hides it.
class frmPresentation : public LongLivedWindow {
    Q_OBJECT
public:
    explicit frmPresentation(QWidget *parent = nullptr);
};
