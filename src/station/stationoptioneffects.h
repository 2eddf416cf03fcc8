/*
 * Puts the station behind the OptionEffects interface, so that callers can change other windows
 * without knowing Station or the window classes. The object holds a single reference, and its
 * overrides turn each request into a call made at that moment.
 */
#pragma once

#include "frame/optioneffects.h"

class Station;

// What the option page and the settings loader do to the station's other
// windows, carried out on the windows the station holds.
class StationOptionEffects final : public OptionEffects {
public:
    // Runs inside the Station constructor's initialiser list, when much of the station is not
    // built yet, so it may store the reference but must not call through it.
    explicit StationOptionEffects(Station &station)
        : m_station(station)
    {
    }

    void showPictureShow() override;
    void hidePictureShow() override;
    void showCaptionWindow() override;
    void hideCaptionWindow() override;
    void showScrollCaption() override;
    void startCaptions() override;
    void stopCaptions() override;
    void setOverlayClockVisible(bool visible) override;
    void applyClockFont(const ClockFontSettings &font) override;
    void showClockFontWindow() override;
    void setOverlayLogoVisible(bool visible) override;
    void moveOverlayLogo(int top, int left) override;
    void paintPlayLists() override;
    void paintTaskGrid() override;
    void paintSpeechTaskGrids() override;
    void paintScriptGrid() override;
    void setPlayListTabCaption(const QString &caption) override;
    void VolSet(int intVolvalue) override;
    void showNetworkTimeWindow() override;
    void run_nettime() override;
    void clearSpeechStatus() override;
    void setSpeechCheckRunning(bool running) override;
    void getTTS_ini() override;
    void showSpeechWindow() override;
    void hideSpeechWindow() override;
    void IntiLoad(bool blnTimeOrderfalg) override;
    void noPlayTime() override;
    void resetFunctionButtonColor(FunctionButton button) override;
    void addMessage(const QString &line) override;
    QString autoRunValueGet() override;
    void autoRunSet(bool on) override;
    QString ownProgramPath() override;

private:
    // Not owned: the station owns this object through m_optionEffects and so outlives it.
    Station &m_station;
};
