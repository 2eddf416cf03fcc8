#pragma once

#include "common/settingsloadstate.h"

#include <QString>

// The speech mode settings in [TTS_SET] of 【CONTROL】.ini. Each writer is
// called by its control's click (never by a change made in code) and
// rewrites its own key alone; none writes while the settings load,
// since the loader's applying of the stored values is no choice of the
// operator.
class SpeechModeSettings {
public:
    static constexpr const char *Section = "TTS_SET";

    // The program folder's 【CONTROL】.ini.
    explicit SpeechModeSettings(const SettingsLoadState &loadState);
    SpeechModeSettings(QString controlIni, const SettingsLoadState &loadState);

    // PlayTTSmode: "0" timed, "1" music loop, "2" delay loop.
    void OptPlayTTSmode_Click(int Index);
    // MusicNumControl: the number at the start of the combo's text.
    void cboPlayMusicNum_Click(const QString &text);
    // intervalCountTTS: the number at the start of the combo's text.
    void cboTimeCountplayTTS_Click(const QString &text);
    // ChangeSongToSpeak: "1" ticked, "0" unticked.
    void chkChangeSongToSpeak_Click(bool ticked);

private:
    void write(const QString &key, const QString &value);

    QString m_path;
    const SettingsLoadState &m_loadState;
};
