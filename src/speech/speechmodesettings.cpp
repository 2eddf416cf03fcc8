/*
 * Turns clicks on the speech mode controls into single values in one ini section, all through
 * write().
 */
#include "speech/speechmodesettings.h"

#include "common/stationglobals.h"
#include "platform/programfolder.h"
#include "store/class1.h"
#include "store/leadingnumber.h"

// Delegates with the program folder's file, so both constructors end with m_path set.
SpeechModeSettings::SpeechModeSettings() : SpeechModeSettings(programFile(QStringLiteral("【CONTROL】.ini"))) {}

SpeechModeSettings::SpeechModeSettings(QString controlIni) : m_path(std::move(controlIni)) {}

void SpeechModeSettings::OptPlayTTSmode_Click(int Index)
{
    write(QStringLiteral("PlayTTSmode"), QString::number(Index));
}

void SpeechModeSettings::cboPlayMusicNum_Click(const QString &text)
{
    // leadingInt drops what follows the number, so the file gets plain digits.
    write(QStringLiteral("MusicNumControl"), QString::number(leadingInt(text)));
}

void SpeechModeSettings::cboTimeCountplayTTS_Click(const QString &text)
{
    write(QStringLiteral("intervalCountTTS"), QString::number(leadingInt(text)));
}

void SpeechModeSettings::chkChangeSongToSpeak_Click(bool ticked)
{
    write(QStringLiteral("ChangeSongToSpeak"), ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

void SpeechModeSettings::write(const QString &key, const QString &value)
{
    // Tested once here, which covers the four writers above.
    if (settingsLoading)
        return;
    Class1 ini;
    ini.SpecifyIni(m_path);
    ini.WriteString(QString::fromLatin1(Section), key, value);
}
