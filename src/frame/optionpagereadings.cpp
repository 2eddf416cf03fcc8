// The option page's controls read by what they mean, for the station's other parts.
#include "frame/optionpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimeEdit>

// isChecked is true for a grey box as well as a ticked one, so a box loaded with state 2 reads as
// on here and in the other isChecked readings, while boxTicked reports it as not ticked.
bool OptionPage::pictureShowOn() const
{
    return chkPic->isChecked();
}

bool OptionPage::captionsOn() const
{
    return chkScrollOpen->isChecked();
}

bool OptionPage::speechOn() const
{
    return chkTTS->isChecked();
}

bool OptionPage::personalVolumeOn() const
{
    return checkVoiceValue->isChecked();
}

// Tells grey from ticked, which personalVolumeOn cannot.
Qt::CheckState OptionPage::personalVolumeState() const
{
    return checkVoiceValue->checkState();
}

bool OptionPage::screenSaverOn() const
{
    return chkPingBao->isChecked();
}

bool OptionPage::hideWindowsOn() const
{
    return chkHideFormAll->isChecked();
}

bool OptionPage::fileNameOnlyOn() const
{
    return chkLowPathName->isChecked();
}

bool OptionPage::previewListOn() const
{
    return chkViewList->isChecked();
}

bool OptionPage::listColourOn() const
{
    return chkListColor->isChecked();
}

bool OptionPage::netTimeOn() const
{
    return chkNetTime->isChecked();
}

bool OptionPage::clockOn() const
{
    return chkTimeShow->isChecked();
}

bool OptionPage::logoOn() const
{
    return chkLogo->isChecked();
}

// setChecked knows two states only, so a grey box becomes plainly ticked or unticked.
void OptionPage::setLogoOn(bool on)
{
    chkLogo->setChecked(on);
}

QString OptionPage::logoTopText() const
{
    return txtLogoTop->text();
}

QString OptionPage::logoLeftText() const
{
    return txtLogoLeft->text();
}

// Separate from the enabled state that lockLogoPosition sets: clearing read-only does not free a
// box that is disabled there.
void OptionPage::setLogoPositionReadOnly(bool readOnly)
{
    txtLogoTop->setReadOnly(readOnly);
    txtLogoLeft->setReadOnly(readOnly);
}

bool OptionPage::autoBackListOn() const
{
    return chkAutoBackList->isChecked();
}

bool OptionPage::alarmTellOn() const
{
    return chkAlarmTell->isChecked();
}

bool OptionPage::workTimeOn() const
{
    return chkWorkTime->isChecked();
}

QTime OptionPage::workStart() const
{
    return DTPicStartTime->time();
}

QTime OptionPage::workEnd() const
{
    return DTPicEndTime->time();
}

bool OptionPage::closeComputerOn() const
{
    return chkCloseComputer->isChecked();
}

QTime OptionPage::closeTime() const
{
    return DTPCloseTime->time();
}

bool OptionPage::shutdownOnStoppedDayOn() const
{
    return chkclsRetime->isChecked();
}

// toInt gives 0 for text that is not a whole number, the empty text of a cleared selection
// included.
int OptionPage::startDelaySeconds() const
{
    return cboDelayRun->currentText().toInt();
}

std::array<bool, 7> OptionPage::noPlayWeekdays() const
{
    // The order fixes the meaning of the result: Monday is index 0 and Sunday index 6, so with
    // only Wednesday ticked just stopped[2] is true. The loop runs to the size of stopped, so both
    // must keep the same length.
    const QCheckBox *weekdays[] = {chkMonday, ChkTuesday, ChkWednesday, ChkThursday, ChkFriday, ChkSaturday, chkSund};
    std::array<bool, 7> stopped{};
    for (size_t day = 0; day < stopped.size(); ++day)
        stopped[day] = weekdays[day]->isChecked();
    return stopped;
}

void OptionPage::setCaptionsValue(int state)
{
    setValue(chkScrollOpen, state);
}
