#include "speech/voicenames.h"

#include "platform/voicecatalogue.h"
#include "speech/comboselect.h"

void VoiceNames::setInstalled(const QStringList &descriptions)
{
    m_installed.clear();
    for (const QString &description : descriptions)
        m_installed += QLatin1Char('|') + description;
}

QString VoiceNames::voiceNameMap(QComboBox *display, QComboBox *engine, int mode) const
{
    const QList<CatalogueVoice> &catalogue = VoiceCatalogue::all();
    if (mode == -1) {
        display->clear();
        for (const CatalogueVoice &voice : catalogue) {
            if (m_installed.contains(voice.shortName))
                display->addItem(voice.displayName);
        }
        display->setCurrentIndex(-1);
        for (const CatalogueVoice &voice : catalogue) {
            if (voice.description == engine->currentText() && display->count() > 0) {
                selectText(display, voice.displayName);
                break;
            }
        }
    } else {
        if (display->count() == 0)
            return QString();
        for (const CatalogueVoice &voice : catalogue) {
            if (voice.displayName == display->currentText())
                selectText(engine, voice.description);
        }
    }
    return display->currentText();
}
