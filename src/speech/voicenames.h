#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// The catalogue's display names of the installed engine voices: the speech
// window's cboVoice against VoiceCB, and the speech task editor's pair.
class VoiceNames {
public:
    // The engine's voice descriptions, as the window's load lists them.
    void setInstalled(const QStringList &descriptions);
    // The descriptions, each after a "|"; a catalogue voice counts as
    // installed when its short name occurs in it.
    const QString &installed() const { return m_installed; }

    // Mode -1 fills display with the installed voices' display names and
    // selects the one of engine's choice; any other mode selects in engine
    // the voice of display's choice. Gives display's text, empty when it
    // lists no voice.
    QString voiceNameMap(QComboBox *display, QComboBox *engine, int mode) const;

    // The installed voices' display names, in the catalogue's order.
    QStringList displayNames() const;
    // A catalogue voice's display name by its engine description, and its
    // description by its display name; empty for none.
    QString displayNameOf(const QString &description) const;
    QString descriptionOf(const QString &displayName) const;

private:
    QString m_installed;
};
