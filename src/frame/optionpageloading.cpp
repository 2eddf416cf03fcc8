// The stored settings put back into the option page's controls at start-up.
#include "frame/optionpage.h"

#include "common/controlini.h"
#include "frame/frame11.h"
#include "frame/settingsrules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimeEdit>

// Compares keys exactly, letter case included, and gives null for a key without a row. Both
// callers test for that null, so an unknown key loads nothing and reads as not ticked.
QCheckBox *OptionPage::boxStoredAs(const QString &key) const
{
    using namespace ControlIni;
    // A new option stored by key needs a row here, or loadBox and boxTicked pass it by. LogTips
    // has none because its box belongs to the message panel, and chkAutoRun has none because
    // loadAutoRunUnticked sets it without a key.
    const std::pair<const QString &, QCheckBox *> boxes[] = {{AlarmTell, chkAlarmTell},
                                                             {FileNameShow, chkLowPathName},
                                                             {ListColor, chkListColor},
                                                             {HideForm, chkHideFormAll},
                                                             {AutoBackList, chkAutoBackList},
                                                             {Speech, chkTTS},
                                                             {ViewList, chkViewList},
                                                             {ScreenSaver, chkPingBao},
                                                             {TimeShow, chkTimeShow},
                                                             {Logo, chkLogo},
                                                             {ShowPictures, chkPic},
                                                             {ScrollText, chkScrollOpen},
                                                             {PersonalVolume, checkVoiceValue},
                                                             {CloseComputer, chkCloseComputer},
                                                             {Sunday, chkSund},
                                                             {Monday, chkMonday},
                                                             {Tuesday, ChkTuesday},
                                                             {Wednesday, ChkWednesday},
                                                             {Thursday, ChkThursday},
                                                             {Friday, ChkFriday},
                                                             {Saturday, ChkSaturday},
                                                             {NoPlayCloseComputer, chkclsRetime},
                                                             {NetTime, chkNetTime},
                                                             {WorkingPeriodOn, chkWorkTime}};
    for (const auto &[stored, box] : boxes)
        if (stored == key)
            return box;
    return nullptr;
}

void OptionPage::loadBox(const QString &key, int state)
{
    // Tested before the table, which has no row for this key. Until placeLogTips has supplied the
    // panel the state is dropped, so the panel must be placed before the settings are loaded.
    if (key == ControlIni::LogTips) {
        if (m_messagePanel)
            m_messagePanel->setLogTipsValue(state);
    } else if (QCheckBox *box = boxStoredAs(key)) {
        setValue(box, state);
    }
}

bool OptionPage::boxTicked(const QString &key) const
{
    if (key == ControlIni::LogTips)
        return m_messagePanel && m_messagePanel->logTipsValue() == SettingsRules::Ticked;
    const QCheckBox *box = boxStoredAs(key);
    // Compares the full state because isChecked is also true for a grey box: state 2 gives false
    // here, and the lock methods then treat the option as unticked.
    return box && box->checkState() == Qt::Checked;
}

bool OptionPage::loadStartDelay(std::optional<int> seconds)
{
    // findText gives -1 for a number the list lacks, and index -1 clears the selection, so the
    // check below sees the miss. With 7 stored and no entry reading 7, the default is looked up
    // instead and the result is false.
    if (seconds)
        cboDelayRun->setCurrentIndex(cboDelayRun->findText(QString::number(*seconds)));
    if (cboDelayRun->currentIndex() >= 0)
        return true;
    cboDelayRun->setCurrentIndex(cboDelayRun->findText(QString::number(SettingsRules::DefaultStartDelay)));
    return false;
}

void OptionPage::loadAutoRunUnticked()
{
    setValue(chkAutoRun, SettingsRules::Unticked);
}

void OptionPage::loadWorkingPeriod(std::optional<QTime> start, std::optional<QTime> end)
{
    if (start)
        DTPicStartTime->setTime(*start);
    if (end)
        DTPicEndTime->setTime(*end);
}

// Reads the box, so it must run after loadBox has set it. It works both ways: an unticked or grey
// box frees the pickers and disables chkAlarmTell.
void OptionPage::lockWorkingPeriod()
{
    const bool on = boxTicked(ControlIni::WorkingPeriodOn);
    DTPicStartTime->setEnabled(!on);
    DTPicEndTime->setEnabled(!on);
    chkAlarmTell->setEnabled(on);
}

void OptionPage::loadLogoPosition(const QString &top, const QString &left)
{
    txtLogoTop->setText(top);
    txtLogoLeft->setText(left);
}

void OptionPage::lockLogoPosition()
{
    const bool on = boxTicked(ControlIni::Logo);
    txtLogoTop->setEnabled(!on);
    txtLogoLeft->setEnabled(!on);
}

void OptionPage::lockShutdownTime()
{
    // Unlike the two other locks this one only disables: with the box unticked, the picker keeps
    // whatever state it had.
    if (boxTicked(ControlIni::CloseComputer))
        DTPCloseTime->setEnabled(false);
}

void OptionPage::loadShutdownTime(QTime time)
{
    DTPCloseTime->setTime(time);
}
