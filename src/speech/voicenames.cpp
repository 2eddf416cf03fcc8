/*
 * Translates between the catalogue's display names and the engine's descriptions by walking the
 * catalogue in order. Installation is tested by substring in one joined string, while the two
 * lookups need an exact match and take the first.
 */
#include "speech/voicenames.h"

#include "common/comboselect.h"
#include "platform/voicecatalogue.h"

void VoiceNames::setInstalled(const QStringList &descriptions)
{
    m_installed.clear();
    // Two descriptions A and B become "|A|B"; an empty list leaves an empty string, which hides
    // voices with a non-empty short name.
    for (const QString &description : descriptions)
        m_installed += QLatin1Char('|') + description;
}

QString VoiceNames::voiceNameMap(QComboBox *display, QComboBox *engine, int mode) const
{
    if (mode == -1) {
        fillAndSelect(display, displayNames(), displayNameOf(engine->currentText()));
    } else {
        if (display->count() == 0)
            return QString();
        const QString description = descriptionOf(display->currentText());
        // An unknown display name leaves engine's choice as it was.
        if (!description.isEmpty())
            selectText(engine, description);
    }
    return display->currentText();
}

QStringList VoiceNames::displayNames() const
{
    QStringList names;
    for (const CatalogueVoice &voice : VoiceCatalogue::all())
        if (m_installed.contains(voice.shortName))
            names.append(voice.displayName);
    return names;
}

QString VoiceNames::displayNameOf(const QString &description) const
{
    for (const CatalogueVoice &voice : VoiceCatalogue::all())
        if (voice.description == description)
            return voice.displayName;
    return QString();
}

QString VoiceNames::descriptionOf(const QString &displayName) const
{
    for (const CatalogueVoice &voice : VoiceCatalogue::all())
        if (voice.displayName == displayName)
            return voice.description;
    return QString();
}
