/*
 * Keeps the fixed voice table and picks out the voices whose espeak-ng base voice is on offer.
 */
#include "platform/voicecatalogue.h"

const QList<CatalogueVoice> &VoiceCatalogue::all()
{
    // Built once, on the first call, so the returned reference stays good for later callers.
    static const QList<CatalogueVoice> voices = {
        {QStringLiteral("Hui"), QStringLiteral("VW Hui"), QStringLiteral("中文柔和女声"),
         QStringLiteral("cmn-latn-pinyin"), QStringLiteral("f2"), false},
        {QStringLiteral("Lily"), QStringLiteral("VW Lily"), QStringLiteral("中文激励女声"),
         QStringLiteral("cmn-latn-pinyin"), QStringLiteral("f4"), false},
        {QStringLiteral("Liang"), QStringLiteral("VW Liang"), QStringLiteral("中文柔和男声"),
         QStringLiteral("cmn-latn-pinyin"), QStringLiteral("m3"), false},
        {QStringLiteral("Sin-Ji"), QStringLiteral("ScanSoft Sin-Ji_Full_22kHz"), QStringLiteral("粤语女声Sin-Ji"),
         QStringLiteral("yue"), QStringLiteral("f3"), true},
    };
    return voices;
}

QList<CatalogueVoice> VoiceCatalogue::installed(const QStringList &baseVoices)
{
    QList<CatalogueVoice> present;
    for (const CatalogueVoice &voice : all()) {
        // Three entries share cmn-latn-pinyin, so that one name brings in Hui, Lily and Liang;
        // Sin-Ji needs yue. The variant is not checked.
        if (baseVoices.contains(voice.baseVoice, Qt::CaseInsensitive))
            present.append(voice);
    }
    return present;
}
