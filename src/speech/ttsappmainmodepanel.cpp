// The speech window's speech-mode panel and status labels as the settings
// and the speech schedulers read and set them.
#include "speech/ttsappmain.h"

#include "common/comboselect.h"
#include "store/leadingnumber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

// The index is the mode's number, not its place on the screen: 0 is timed, 1 counts songs and 2
// counts seconds. With no button checked the answer is 0, the timed mode.
int TTSAppMain::playTTSmode() const
{
    for (int i = 0; i < int(OptPlayTTSmode.size()); ++i) {
        if (OptPlayTTSmode[size_t(i)]->isChecked())
            return i;
    }
    return 0;
}

// An index outside the buttons returns false and leaves the present mode chosen.
bool TTSAppMain::setPlayTTSmode(int index)
{
    if (index < 0 || index >= int(OptPlayTTSmode.size()))
        return false;
    OptPlayTTSmode[size_t(index)]->setChecked(true);
    return true;
}

// Parsed from the list's current text at each call, so a new choice counts from the next call on.
int TTSAppMain::songsBetweenSpeeches() const
{
    return leadingInt(cboPlayMusicNum->currentText());
}

bool TTSAppMain::setPlayMusicNum(const QString &text)
{
    return selectText(cboPlayMusicNum, text);
}

int TTSAppMain::secondsBetweenSpeeches() const
{
    return leadingInt(cboTimeCountplayTTS->currentText());
}

bool TTSAppMain::setTimeCountPlayTTS(const QString &text)
{
    return selectText(cboTimeCountplayTTS, text);
}

bool TTSAppMain::changeSongToSpeak() const
{
    return chkChangeSongToSpeak->isChecked();
}

void TTSAppMain::setChangeSongToSpeak(Qt::CheckState state)
{
    chkChangeSongToSpeak->setCheckState(state);
}

void TTSAppMain::showWaitingStatus(const QString &text)
{
    Label15->setText(text);
}

void TTSAppMain::showStatusBar(int index, const QString &text)
{
    // The index must be 0 to 3, in the order in which buildTitleBar makes the labels.
    QLabel *label = lblStsBar.at(size_t(index));
    if (label->text() != text)
        label->setText(text);
}

void TTSAppMain::showClock(const QDateTime &now)
{
    // Letter case matters in the pattern: MM is the month, mm the minutes and HH the 24-hour
    // clock.
    Label10->setText(now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// Needs the widgets from buildModePanel, so that must have run first.
void TTSAppMain::connectModeSettings()
{
    // Only the operator's choices are stored: a value set in code, the
    // settings loader's included, sends no click.
    for (int i = 0; i < 3; ++i)
        connect(OptPlayTTSmode[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { m_modeSettings.OptPlayTTSmode_Click(i); });
    // activated also fires when the operator picks the entry already shown, so the same value can
    // be handed on again.
    connect(cboPlayMusicNum, &QComboBox::activated, this,
            [this] { m_modeSettings.cboPlayMusicNum_Click(cboPlayMusicNum->currentText()); });
    connect(cboTimeCountplayTTS, &QComboBox::activated, this,
            [this] { m_modeSettings.cboTimeCountplayTTS_Click(cboTimeCountplayTTS->currentText()); });
    connect(chkChangeSongToSpeak, &QCheckBox::clicked, this,
            [this](bool ticked) { m_modeSettings.chkChangeSongToSpeak_Click(ticked); });
}
