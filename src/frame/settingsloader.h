#pragma once

#include "common/settingsloadstate.h"
#include "common/controlini.h"
#include "frame/optionsettingsfile.h"

class OptionEffects;
class OptionPage;
class PlayWindowSettingsTarget;
class SpeechSettingsTarget;

// Brings the stored options back into the controls at start-up: the option
// page, the play-window settings, the speech window's mode controls and the
// overlay's logo and clock. Each step stands alone: an unusable value leaves
// its control as it was (or gives the step's default) and the load goes on.
// It writes back only through the handlers bound to a change of value
// (start delay, 隐藏窗口 and those of the play-window settings).
class SettingsLoader {
public:
    // Every target must outlive the loader.
    SettingsLoader(OptionPage &page, OptionEffects &effects, SpeechSettingsTarget &speech,
                   PlayWindowSettingsTarget &playWindow, SettingsLoadState &loadState);

    // The whole load, once per start. The load state is on throughout and
    // has its earlier value again afterwards.
    void getSelectControl();

private:
    void loadStartDelay();
    // The box stored under key, in [复选控制] unless told.
    void loadBox(const QString &key, const QString &section = ControlIni::Boxes);
    void loadPlayWindowBoxes();
    void loadAutoRun();
    void loadNetTime();
    void loadWorkingPeriod();
    void loadSpeechSettings();
    void loadLogoPosition();
    void loadViewList();
    void loadChannel();
    void loadTimeShow();
    void loadLogo();
    void loadFullScreen();
    void loadCloseComputer();
    void loadWeekdays();
    void loadShutdownTime();

    OptionPage &m_page;
    OptionEffects &m_effects;
    SpeechSettingsTarget &m_speech;
    PlayWindowSettingsTarget &m_playWindow;
    SettingsLoadState &m_loadState;
    OptionSettingsFile m_file;
};
