#pragma once

#include <Qt>
#include <QString>

// The speech window's mode controls that the settings loader sets. Their
// change handlers write [TTS_SET] back unless the settings are loading.
class SpeechSettingsTarget {
public:
    virtual ~SpeechSettingsTarget() = default;

    // First touch of the speech window: loads it (its own load reads the
    // option page's start delay, 工作时段, end time and 播音任务).
    virtual void loadSpeechWindow() = 0;
    // cboTimeCountplayTTS: false (combo unchanged) when the text is not one
    // of its choices "10" to "9999".
    virtual bool setTimeCountPlayTTS(const QString &text) = 0;
    // OptPlayTTSmode(index): false (nothing set) when there is no such button.
    virtual bool setPlayTTSmode(int index) = 0;
    // chkChangeSongToSpeak.
    virtual void setChangeSongToSpeak(Qt::CheckState state) = 0;
    // cboPlayMusicNum: false (combo unchanged) when the text is not one of
    // its choices "1" to "60".
    virtual bool setPlayMusicNum(const QString &text) = 0;
};
