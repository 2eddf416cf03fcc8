#pragma once

#include "captions/captionoverlay.h"
#include "common/longlivedwindow.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTimer;

// The caption window with its caption engine. Loaded hidden at start,
// before the options are read; closing it only hides it.
class frmMoveFont : public LongLivedWindow {
    Q_OBJECT
public:
    explicit frmMoveFont(QWidget *parent = nullptr);

    // Sets the console's 字幕任务 box from the stored whole number.
    std::function<void(int)> setScrollOpenBox;
    // The overlay the captions run on, and the console's 显示台标 X and
    // 显示时间 boxes that its logo and clock follow.
    CaptionOverlay *overlay = nullptr;
    std::function<bool()> logoOn;
    std::function<bool()> clockOn;

    // Fills the style controls and starts the preview tick.
    void Form_Load();

    // Starts the caption engine for the chosen mode. First brings the
    // stored 滚动文字 value back into the console's box.
    void playScroll();
    // Switches the engine's three caption timers off and clears the caption.
    void cmdSRstop_Click();

    QComboBox *cboTop;          // caption top on the overlay, pixels as text
    QCheckBox *chkSetBackcolor; // 背景色: an opaque caption band
    QPushButton *cmdzmBackColor;
    QCheckBox *chkNoLogoTime;   // 隐藏台标和时间

    QTimer *tmrScroll;
    QTimer *tmrScrollCheck;
    QTimer *tmrOrder;
    QTimer *tmrPreview;

Q_SIGNALS:
    // The caption's top edge chosen or typed, in pixels.
    void captionTopChanged(int top);

public Q_SLOTS:
    void cboTop_Change(const QString &text);
    // The caption band follows the caption label; the logo and the clock
    // show by the options, or only while no caption shows.
    void tmrPreview_Timer();
    void chkSetBackcolor_Click();

private:
    void loadCaptionList();
    void startCaptionMode();
    void hideOverlayCaption();
};
