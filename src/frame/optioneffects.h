#pragma once

#include "frame/clockfontsettings.h"

#include <QString>

// The function buttons of the console whose colour the options reset.
enum class FunctionButton { Advertising, Scroll, TTS };

// What the option panel and the settings loader do to the rest of the
// station. Each function is one effect on another window; the composition
// root gives the real targets, tests a recording fake.
class OptionEffects {
public:
    virtual ~OptionEffects() = default;

    // Picture show (frmPic): opened as the advert function button opens it
    // (shown, repainted, normal window state), or hidden.
    virtual void showPictureShow() = 0;
    virtual void hidePictureShow() = 0;

    // Caption window (frmMoveFont): opened as the caption function button
    // opens it, or hidden.
    virtual void showCaptionWindow() = 0;
    virtual void hideCaptionWindow() = 0;
    // Makes the overlay's caption label (frmTopMost.lblScrollText) visible.
    virtual void showScrollCaption() = 0;
    // frmMoveFont.playScroll / frmMoveFont.cmdSRstop_Click.
    virtual void startCaptions() = 0;
    virtual void stopCaptions() = 0;

    // Overlay clock (frmTopMost.lblTime).
    virtual void setOverlayClockVisible(bool visible) = 0;
    // Applies the fields that are present to the overlay clock's font.
    virtual void applyClockFont(const ClockFontSettings &font) = 0;
    // Shows the clock font window (frmTimeShow).
    virtual void showClockFontWindow() = 0;

    // Overlay logo (frmTopMost.imgLogo): visibility and top/left in pixels.
    virtual void setOverlayLogoVisible(bool visible) = 0;
    virtual void moveOverlayLogo(int top, int left) = 0;

    // List colouring, applied from the option 列表填色: play list and
    // no-play date list (main_playlist_color), task grid (cellColsColor),
    // speech task grid and waiting list (TTSAppMain.HFGD_MColsColor), script
    // grid (TTSAppMain.HFPnColsColor).
    virtual void paintPlayLists() = 0;
    virtual void paintTaskGrid() = 0;
    virtual void paintSpeechTaskGrids() = 0;
    virtual void paintScriptGrid() = 0;

    // Caption of tab 0 of the play-list tab control (SSTab1).
    virtual void setPlayListTabCaption(const QString &caption) = 0;

    // Main volume through the personal-volume rule.
    virtual void VolSet(int intVolvalue) = 0;

    // Network time: shows the window (loading it synchronises), or
    // run_nettime, which synchronises unseen when 网络校时 is ticked.
    virtual void showNetworkTimeWindow() = 0;
    virtual void run_nettime() = 0;

    // Speech side: empties the speech status (status bar panel 3), switches
    // the speech list check (tmrTTScheck), reloads the speech
    // tasks and today's waiting list, shows or hides the speech window.
    virtual void clearSpeechStatus() = 0;
    virtual void setSpeechCheckRunning(bool running) = 0;
    virtual void getTTS_ini() = 0;
    virtual void showSpeechWindow() = 0;
    virtual void hideSpeechWindow() = 0;

    // Reloads the task list and today's task records.
    virtual void IntiLoad(bool blnTimeOrderfalg) = 0;
    // The day gate re-evaluates today.
    virtual void noPlayTime() = 0;

    // set_funcmd_color: the button takes the console's back colour.
    virtual void resetFunctionButtonColor(FunctionButton button) = 0;

    // Appends a whole line to the message log.
    virtual void addMessage(const QString &line) = 0;

    // The stored autostart path (empty when there is none) and the path an
    // autostart entry of this program holds.
    virtual QString autoRunValueGet() = 0;
    // Writes or removes this program's autostart entry.
    virtual void autoRunSet(bool on) = 0;
    virtual QString ownProgramPath() = 0;
};
