#pragma once

#include "common/longlivedwindow.h"

// The speech task editor: one window object, opened from the speech window;
// the idle watcher hides it when it has been opened.
class frmTTSModify : public LongLivedWindow {
    Q_OBJECT
public:
    explicit frmTTSModify(QWidget *parent = nullptr);
};
