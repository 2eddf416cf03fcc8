#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct SpeechTaskForm;

// What the speech task editor asks of the speech window and the station: the
// engine's voices and their display names, whether a speech runs, speaking a
// task once, the lists' reload, the speech window, the background-music
// picker and the file dialogs.
class SpeechTaskEditorTarget {
public:
    virtual ~SpeechTaskEditorTarget() = default;

    // The speech window's voice list VoiceCB, in its order.
    virtual QStringList engineVoices() const = 0;
    // The catalogue's display names of the installed voices, in its order.
    virtual QStringList voiceDisplayNames() const = 0;
    // An engine voice's display name, and a display name's engine voice;
    // empty for none.
    virtual QString voiceDisplayName(const QString &engineVoice) const = 0;
    virtual QString engineVoiceName(const QString &displayName) const = 0;
    // A speech runs now.
    virtual bool speechBusy() const = 0;
    // Speaks the form's text once with its voice settings.
    virtual void speakOnce(const SpeechTaskForm &form) = 0;
    // getTTS_ini after a save, with the speech window on its task tab.
    virtual void reloadLists() = 0;
    // The speech window back once the editor is gone.
    virtual void showSpeechWindow() = 0;
    // frmBGmusic for the editor's background-music box.
    virtual void pickBackgroundMusic() = 0;
    // A text file's text; nullopt when cancelled.
    virtual std::optional<QString> importText() = 0;
    // A wave file picked in the open dialog; empty when cancelled.
    virtual QString openWave(const QString &title, const QString &filter) = 0;
};
