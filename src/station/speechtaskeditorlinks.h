#pragma once

#include "speechtasks/speechtaskeditortarget.h"

class Station;

// The speech task editor's links to the speech window, the background-music
// picker and the file dialogs. The speech window is reached at each call: the
// editor is used from it, so it has been made by then.
class SpeechTaskEditorLinks final : public SpeechTaskEditorTarget {
public:
    // The station must outlive the links.
    explicit SpeechTaskEditorLinks(Station &station)
        : m_station(station)
    {
    }

    QStringList engineVoices() const override;
    QStringList voiceDisplayNames() const override;
    QString voiceDisplayName(const QString &engineVoice) const override;
    QString engineVoiceName(const QString &displayName) const override;
    bool speechBusy() const override;
    void speakOnce(const SpeechTaskForm &form) override;
    void reloadLists() override;
    void showSpeechWindow() override;
    void pickBackgroundMusic() override;
    std::optional<QString> importText() override;
    QString openWave(const QString &title, const QString &filter) override;

private:
    Station &m_station;
};
