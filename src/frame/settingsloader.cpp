#include "frame/settingsloader.h"

#include "frame/optioneffects.h"
#include "common/controlini.h"
#include "frame/optionkeys.h"
#include "frame/optionpage.h"
#include "frame/playwindowsettingstarget.h"
#include "frame/settingsrules.h"
#include "frame/speechsettingstarget.h"
#include "platform/clock.h"

#include <algorithm>

using namespace ControlIni;
using namespace OptionKeys;

namespace {
QString logLine(const QString &text)
{
    return QLatin1Char('[') + nowStampText() + QLatin1Char(']') + text;
}

// Needs a mapping, not a cast: stored 1 is ticked and 2 is grey, while Qt numbers PartiallyChecked
// 1 and Checked 2, so a cast would swap them.
Qt::CheckState checkState(int state)
{
    return state == SettingsRules::Ticked ? Qt::Checked
           : state == SettingsRules::Grey ? Qt::PartiallyChecked
                                          : Qt::Unchecked;
}

// The limit is applied while the value is still a long long, so the cast to int cannot overflow:
// 5000000000 becomes 1000000.
int pixels(const QString &stored)
{
    const long long whole = SettingsRules::nearestWhole(stored);
    return int(std::clamp<long long>(whole, -1000000, 1000000));
}
} // namespace

SettingsLoader::SettingsLoader(OptionPage &page, OptionEffects &effects, SpeechSettingsTarget &speech,
                               PlayWindowSettingsTarget &playWindow, SettingsLoadState &loadState)
    : m_page(page),
      m_effects(effects),
      m_speech(speech),
      m_playWindow(playWindow),
      m_loadState(loadState)
{
}

void SettingsLoader::getSelectControl()
{
    const bool wasLoading = m_loadState.loading();
    m_loadState.setLoading(true);

    loadStartDelay();
    loadBox(AlarmTell);
    loadBox(FileNameShow);
    loadBox(ListColor);
    m_effects.paintPlayLists();
    loadPlayWindowBoxes();
    loadBox(HideForm);
    loadBox(LogTips);
    loadAutoRun();
    loadNetTime();
    loadWorkingPeriod();
    loadBox(AutoBackList);
    loadBox(Speech);
    loadSpeechSettings();
    loadLogoPosition();
    loadViewList();
    loadBox(ScreenSaver);
    loadChannel();
    loadTimeShow();
    loadLogo();
    loadBox(ShowPictures);
    m_effects.resetFunctionButtonColor(FunctionButton::Advertising);
    m_effects.hidePictureShow();
    loadBox(ScrollText);
    m_effects.resetFunctionButtonColor(FunctionButton::Scroll);
    m_effects.hideCaptionWindow();
    loadBox(PersonalVolume);
    loadFullScreen();
    loadCloseComputer();
    loadWeekdays();
    loadBox(NoPlayCloseComputer);
    loadShutdownTime();

    m_loadState.setLoading(wasLoading);
}

void SettingsLoader::loadBox(const QString &key, const QString &section)
{
    if (const auto state = SettingsRules::boxState(m_file.readControl(section, key)))
        m_page.loadBox(key, *state);
}

void SettingsLoader::loadStartDelay()
{
    const auto stored = SettingsRules::startDelay(m_file.readControl(StartDelaySection, StartDelay));
    if (m_page.loadStartDelay(stored) && stored && SettingsRules::startDelayIsLong(*stored))
        m_effects.addMessage(logLine(SettingsRules::startDelayNotice(*stored)));
}

void SettingsLoader::loadPlayWindowBoxes()
{
    const auto box = [this](const QString &key) {
        return SettingsRules::numberText(m_file.readControl(PlayWindowSection, key));
    };
    m_playWindow.setPlayWindowBoxes(box(PlayHeight), box(PlayWidth), box(PlayTop), box(PlayLeft));
    // Must follow the filling of the boxes, because it looks for the preset that matches them and
    // clears the unsaved mark.
    m_playWindow.autoSearchSize();
}

void SettingsLoader::loadAutoRun()
{
    const QString stored = m_effects.autoRunValueGet();
    if (stored.isEmpty()) {
        m_page.loadAutoRunUnticked();
        return;
    }
    if (SettingsRules::autoRunPathDiffers(stored, m_effects.ownProgramPath()))
        m_effects.addMessage(logLine(SettingsRules::autoRunPathNotice(stored)));
}

void SettingsLoader::loadNetTime()
{
    loadBox(NetTime, NetTimeSection);
    m_effects.run_nettime();
}

void SettingsLoader::loadWorkingPeriod()
{
    m_page.loadWorkingPeriod(SettingsRules::timeOfDay(m_file.readControl(WorkingPeriodSection, WorkingPeriodStart)),
                             SettingsRules::timeOfDay(m_file.readControl(WorkingPeriodSection, WorkingPeriodEnd)));
    loadBox(WorkingPeriodOn, WorkingPeriodSection);
    m_page.lockWorkingPeriod();
}

void SettingsLoader::loadSpeechSettings()
{
    // The window is loaded first, before the calls below set its controls.
    m_speech.loadSpeechWindow();
    m_speech.setTimeCountPlayTTS(SettingsRules::numberText(m_file.readControl(SpeechSection, SpeechInterval)));
    const long long mode = SettingsRules::index(m_file.readControl(SpeechSection, SpeechMode));
    if (mode >= 0 && mode <= 2)
        m_speech.setPlayTTSmode(int(mode));
    m_effects.resetFunctionButtonColor(FunctionButton::TTS);
    if (const auto state = SettingsRules::boxState(m_file.readControl(SpeechSection, ChangeSongToSpeak)))
        m_speech.setChangeSongToSpeak(checkState(*state));
    // Unlike the mode above, this is set in every case, since playMusicNum() turns an unusable
    // count into 3.
    m_speech.setPlayMusicNum(SettingsRules::playMusicNum(m_file.readControl(SpeechSection, MusicNumControl)));
}

void SettingsLoader::loadLogoPosition()
{
    const QString top = m_file.readControl(LogoTopSection, LogoTop);
    const QString left = m_file.readControl(LogoLeftSection, LogoLeft);
    m_page.loadLogoPosition(SettingsRules::numberText(top), SettingsRules::numberText(left));
    m_effects.moveOverlayLogo(pixels(top), pixels(left));
}

void SettingsLoader::loadViewList()
{
    loadBox(ViewList);
    m_effects.setPlayListTabCaption(SettingsRules::playListTabCaption(m_page.boxTicked(ViewList)));
}

void SettingsLoader::loadChannel()
{
    const long long channel = SettingsRules::index(m_file.readControl(ChannelSection, Channel));
    if (channel >= 0 && channel <= 2)
        m_playWindow.setChannel(int(channel));
}

void SettingsLoader::loadTimeShow()
{
    loadBox(TimeShow);
    if (m_page.boxTicked(TimeShow)) {
        m_effects.setOverlayClockVisible(true);
        m_page.ReadTimeShow();
    }
}

void SettingsLoader::loadLogo()
{
    loadBox(Logo);
    m_page.lockLogoPosition();
    m_effects.setOverlayLogoVisible(m_page.boxTicked(Logo));
}

void SettingsLoader::loadFullScreen()
{
    // Goes through the play-window target instead of loadBox(), because this box belongs to that
    // window and its handler runs on a change.
    if (const auto state = SettingsRules::boxState(m_file.readControl(Boxes, FullScreen)))
        m_playWindow.setCheckFullSelect(checkState(*state));
}

void SettingsLoader::loadCloseComputer()
{
    loadBox(CloseComputer);
    m_page.lockShutdownTime();
}

void SettingsLoader::loadWeekdays()
{
    for (const QString &day : {Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday})
        loadBox(day);
}

void SettingsLoader::loadShutdownTime()
{
    if (const auto time = SettingsRules::shutdownTime(m_file.readTimer(ShutdownSection, ShutdownTime)))
        m_page.loadShutdownTime(*time);
}
