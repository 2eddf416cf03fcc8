#pragma once

#include "common/longlivedwindow.h"

class QLabel;
class QPushButton;

// The clock font window: chooses the overlay clock's font and colour and
// stores them in [时间字体] of 【CONTROL】.ini. Created on first use; every
// showing reads the stored font afresh.
class frmTimeShow : public LongLivedWindow {
    Q_OBJECT
public:
    explicit frmTimeShow(QWidget *parent = nullptr);

    // The overlay clock the choice is applied to.
    QLabel *clock = nullptr;

    // Shows the stored clock font on the preview.
    void Form_Load();

    QPushButton *cmdTimeFontSet;
    QLabel *lblTimeDemo;

public Q_SLOTS:
    // The font dialog; on OK the clock and the preview take the choice and
    // the seven keys are stored.
    void cmdTimeFontSet_Click();

protected:
    void showEvent(QShowEvent *event) override;
};
