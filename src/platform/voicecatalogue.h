#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The four voices the station speaks with. Each is an espeak-ng base voice
// with a variant; its description is the name the speech task list stores,
// so it keeps the names the station has always used.
struct CatalogueVoice {
    QString shortName;   // "Hui"
    QString description; // "VW Hui", the engine voice name
    QString displayName; // "中文柔和女声"
    QString baseVoice;   // espeak-ng's voice, "cmn-latn-pinyin"
    QString variant;     // espeak-ng's variant, "f2"
    bool cantonese = false;

    // The name espeak-ng selects the voice by: "cmn-latn-pinyin+f2".
    QString engineName() const { return baseVoice + QLatin1Char('+') + variant; }
};

class VoiceCatalogue {
public:
    // Hui, Lily, Liang and Sin-Ji, in this order.
    static const QList<CatalogueVoice> &all();
    // The voices whose base voice is among baseVoices (espeak-ng voice
    // names, letter case ignored), in catalogue order.
    static QList<CatalogueVoice> installed(const QStringList &baseVoices);
};
