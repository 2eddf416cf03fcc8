#pragma once

#include "common/longlivedwindow.h"

// The clock font window: chooses the overlay clock's font and colour and
// stores them in [时间字体] of 【CONTROL】.ini. Created on first use.
class frmTimeShow : public LongLivedWindow {
    Q_OBJECT
public:
    explicit frmTimeShow(QWidget *parent = nullptr);
};
