#pragma once

#include "common/longlivedwindow.h"

class ClockFontTarget;
class QLabel;
class QPushButton;

// The clock font window: chooses the overlay clock's font and colour and
// stores them in [时间字体] of 【CONTROL】.ini. Created on first use; every
// showing reads the stored font afresh.
class frmTimeShow : public LongLivedWindow {
    Q_OBJECT
public:
    // The choice is applied to the clock.
    explicit frmTimeShow(ClockFontTarget &clock, QWidget *parent = nullptr);

    // Shows the stored clock font on the preview.
    void Form_Load();

public Q_SLOTS:
    // The font dialog; on OK the clock and the preview take the choice and
    // the seven keys are stored.
    void cmdTimeFontSet_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    ClockFontTarget &m_clock;
    QPushButton *cmdTimeFontSet;
    QLabel *lblTimeDemo;
};
