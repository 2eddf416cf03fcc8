#pragma once

#include "common/longlivedwindow.h"

class QListWidget;

// The background-music picker. Loaded hidden at start; its load reads the
// preset list from 【BGMUSIC】.ini.
class frmBGmusic : public LongLivedWindow {
    Q_OBJECT
public:
    explicit frmBGmusic(QWidget *parent = nullptr);

    // Reads BGCOUNT, then BG0 .. BG(count-1) of [BGMUSIC]; a missing or
    // non-numeric count leaves the list empty, a missing item is empty.
    void Form_Load();

    QListWidget *List1;
};
