/*
 * Stores an operator's choice on the speech mode panel under one key of the settings file. The
 * click handlers turn a control's state into text and hand it to write(), which drops it while the
 * settings are still loading.
 */
#include "speech/speechmodesettings.h"

#include "common/controlini.h"
#include "platform/programfolder.h"
#include "store/class1.h"
#include "store/leadingnumber.h"

SpeechModeSettings::SpeechModeSettings(const SettingsLoadState &loadState)
    : SpeechModeSettings(ControlIni::controlIniPath(), loadState)
{
}

SpeechModeSettings::SpeechModeSettings(QString controlIni, const SettingsLoadState &loadState)
    : m_path(std::move(controlIni)),
      m_loadState(loadState)
{
}

void SpeechModeSettings::OptPlayTTSmode_Click(int Index)
{
    write(ControlIni::SpeechMode, QString::number(Index));
}

void SpeechModeSettings::cboPlayMusicNum_Click(const QString &text)
{
    // leadingInt() comes first, so the file gets a bare number and not the wording that the combo
    // shows.
    write(ControlIni::MusicNumControl, QString::number(leadingInt(text)));
}

void SpeechModeSettings::cboTimeCountplayTTS_Click(const QString &text)
{
    write(ControlIni::SpeechInterval, QString::number(leadingInt(text)));
}

void SpeechModeSettings::chkChangeSongToSpeak_Click(bool ticked)
{
    write(ControlIni::ChangeSongToSpeak, ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

void SpeechModeSettings::write(const QString &key, const QString &value)
{
    if (m_loadState.loading())
        return;
    Class1 ini;
    ini.SpecifyIni(m_path);
    ini.WriteString(QString::fromLatin1(Section), key, value);
}
