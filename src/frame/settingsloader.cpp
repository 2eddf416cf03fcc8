#include "frame/settingsloader.h"

#include "common/stationglobals.h"
#include "frame/optioneffects.h"
#include "common/controlini.h"
#include "frame/optionkeys.h"
#include "frame/optionpage.h"
#include "frame/playwindowsettingstarget.h"
#include "frame/settingsrules.h"
#include "frame/speechsettingstarget.h"
#include "platform/clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimeEdit>

#include <algorithm>

using namespace ControlIni;
using namespace OptionKeys;

namespace {
QString logLine(const QString &text)
{
    return QLatin1Char('[') + nowStampText() + QLatin1Char(']') + text;
}

Qt::CheckState checkState(int state)
{
    return state == SettingsRules::Ticked ? Qt::Checked
           : state == SettingsRules::Grey ? Qt::PartiallyChecked
                                          : Qt::Unchecked;
}

bool ticked(const QCheckBox *box)
{
    return box->checkState() == Qt::Checked;
}

void setTime(QTimeEdit *picker, const QString &stored)
{
    if (const auto time = SettingsRules::timeOfDay(stored))
        picker->setTime(*time);
}

int pixels(const QString &stored)
{
    const long long whole = SettingsRules::nearestWhole(stored);
    return int(std::clamp<long long>(whole, -1000000, 1000000));
}
} // namespace

SettingsLoader::SettingsLoader(OptionPage &page, OptionEffects &effects, SpeechSettingsTarget &speech,
                               PlayWindowSettingsTarget &playWindow)
    : m_page(page), m_effects(effects), m_speech(speech), m_playWindow(playWindow)
{
}

void SettingsLoader::getSelectControl()
{
    const bool wasLoading = settingsLoading;
    settingsLoading = true;

    loadStartDelay();
    loadBox(m_page.chkAlarmTell, AlarmTell);
    loadBox(m_page.chkLowPathName, FileNameShow);
    loadBox(m_page.chkListColor, ListColor);
    m_effects.paintPlayLists();
    loadPlayWindowBoxes();
    loadBox(m_page.chkHideFormAll, HideForm);
    if (m_page.chkLogTips)
        loadBox(m_page.chkLogTips, LogTips);
    loadAutoRun();
    loadNetTime();
    loadWorkingPeriod();
    loadBox(m_page.chkAutoBackList, AutoBackList);
    loadBox(m_page.chkTTS, Speech);
    loadSpeechSettings();
    loadLogoPosition();
    loadViewList();
    loadBox(m_page.chkPingBao, ScreenSaver);
    loadChannel();
    loadTimeShow();
    loadLogo();
    loadBox(m_page.chkPic, ShowPictures);
    m_effects.resetFunctionButtonColor(FunctionButton::Advertising);
    m_effects.hidePictureShow();
    loadBox(m_page.chkScrollOpen, ScrollText);
    m_effects.resetFunctionButtonColor(FunctionButton::Scroll);
    m_effects.hideCaptionWindow();
    loadBox(m_page.checkVoiceValue, PersonalVolume);
    loadFullScreen();
    loadCloseComputer();
    loadWeekdays();
    loadBox(m_page.chkclsRetime, NoPlayCloseComputer);
    loadShutdownTime();

    settingsLoading = wasLoading;
}

void SettingsLoader::loadBox(QCheckBox *box, const QString &key)
{
    if (const auto state = SettingsRules::boxState(m_file.readControl(Boxes, key)))
        OptionPage::setValue(box, *state);
}

void SettingsLoader::loadStartDelay()
{
    QComboBox *combo = m_page.cboDelayRun;
    const auto stored = SettingsRules::startDelay(m_file.readControl(StartDelaySection, StartDelay));
    if (stored)
        combo->setCurrentIndex(combo->findText(QString::number(*stored)));
    if (combo->currentIndex() < 0) {
        combo->setCurrentIndex(combo->findText(QString::number(SettingsRules::DefaultStartDelay)));
        return;
    }
    if (stored && SettingsRules::startDelayIsLong(*stored))
        m_effects.addMessage(logLine(SettingsRules::startDelayNotice(*stored)));
}

void SettingsLoader::loadPlayWindowBoxes()
{
    const auto box = [this](const QString &key) {
        return SettingsRules::numberText(m_file.readControl(PlayWindowSection, key));
    };
    m_playWindow.setPlayWindowBoxes(box(PlayHeight), box(PlayWidth), box(PlayTop), box(PlayLeft));
    m_playWindow.autoSearchSize();
}

void SettingsLoader::loadAutoRun()
{
    const QString stored = m_effects.autoRunValueGet();
    if (stored.isEmpty()) {
        OptionPage::setValue(m_page.chkAutoRun, SettingsRules::Unticked);
        return;
    }
    if (SettingsRules::autoRunPathDiffers(stored, m_effects.ownProgramPath()))
        m_effects.addMessage(logLine(SettingsRules::autoRunPathNotice(stored)));
}

void SettingsLoader::loadNetTime()
{
    if (const auto state = SettingsRules::boxState(m_file.readControl(NetTimeSection, NetTime)))
        OptionPage::setValue(m_page.chkNetTime, *state);
    m_effects.run_nettime();
}

void SettingsLoader::loadWorkingPeriod()
{
    setTime(m_page.DTPicStartTime, m_file.readControl(WorkingPeriodSection, WorkingPeriodStart));
    setTime(m_page.DTPicEndTime, m_file.readControl(WorkingPeriodSection, WorkingPeriodEnd));
    if (const auto state = SettingsRules::boxState(m_file.readControl(WorkingPeriodSection, WorkingPeriodOn)))
        OptionPage::setValue(m_page.chkWorkTime, *state);
    const bool on = ticked(m_page.chkWorkTime);
    m_page.DTPicStartTime->setEnabled(!on);
    m_page.DTPicEndTime->setEnabled(!on);
    m_page.chkAlarmTell->setEnabled(on);
}

void SettingsLoader::loadSpeechSettings()
{
    m_speech.loadSpeechWindow();
    m_speech.setTimeCountPlayTTS(SettingsRules::numberText(m_file.readControl(SpeechSection, SpeechInterval)));
    const long long mode = SettingsRules::index(m_file.readControl(SpeechSection, SpeechMode));
    if (mode >= 0 && mode <= 2)
        m_speech.setPlayTTSmode(int(mode));
    m_effects.resetFunctionButtonColor(FunctionButton::TTS);
    if (const auto state = SettingsRules::boxState(m_file.readControl(SpeechSection, ChangeSongToSpeak)))
        m_speech.setChangeSongToSpeak(checkState(*state));
    m_speech.setPlayMusicNum(SettingsRules::playMusicNum(m_file.readControl(SpeechSection, MusicNumControl)));
}

void SettingsLoader::loadLogoPosition()
{
    const QString top = m_file.readControl(LogoTopSection, LogoTop);
    const QString left = m_file.readControl(LogoLeftSection, LogoLeft);
    m_page.txtLogoTop->setText(SettingsRules::numberText(top));
    m_page.txtLogoLeft->setText(SettingsRules::numberText(left));
    m_effects.moveOverlayLogo(pixels(top), pixels(left));
}

void SettingsLoader::loadViewList()
{
    loadBox(m_page.chkViewList, ViewList);
    m_effects.setPlayListTabCaption(SettingsRules::playListTabCaption(ticked(m_page.chkViewList)));
}

void SettingsLoader::loadChannel()
{
    const long long channel = SettingsRules::index(m_file.readControl(ChannelSection, Channel));
    if (channel >= 0 && channel <= 2)
        m_playWindow.setChannel(int(channel));
}

void SettingsLoader::loadTimeShow()
{
    loadBox(m_page.chkTimeShow, TimeShow);
    if (ticked(m_page.chkTimeShow)) {
        m_effects.setOverlayClockVisible(true);
        m_page.ReadTimeShow();
    }
}

void SettingsLoader::loadLogo()
{
    loadBox(m_page.chkLogo, Logo);
    const bool on = ticked(m_page.chkLogo);
    m_page.txtLogoTop->setEnabled(!on);
    m_page.txtLogoLeft->setEnabled(!on);
    m_effects.setOverlayLogoVisible(on);
}

void SettingsLoader::loadFullScreen()
{
    if (const auto state = SettingsRules::boxState(m_file.readControl(Boxes, FullScreen)))
        m_playWindow.setCheckFullSelect(checkState(*state));
}

void SettingsLoader::loadCloseComputer()
{
    loadBox(m_page.chkCloseComputer, CloseComputer);
    if (ticked(m_page.chkCloseComputer))
        m_page.DTPCloseTime->setEnabled(false);
}

void SettingsLoader::loadWeekdays()
{
    loadBox(m_page.chkSund, Sunday);
    loadBox(m_page.chkMonday, Monday);
    loadBox(m_page.ChkTuesday, Tuesday);
    loadBox(m_page.ChkWednesday, Wednesday);
    loadBox(m_page.ChkThursday, Thursday);
    loadBox(m_page.ChkFriday, Friday);
    loadBox(m_page.ChkSaturday, Saturday);
}

void SettingsLoader::loadShutdownTime()
{
    if (const auto time = SettingsRules::shutdownTime(m_file.readTimer(ShutdownSection, ShutdownTime)))
        m_page.DTPCloseTime->setTime(*time);
}
