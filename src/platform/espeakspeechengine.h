#pragma once

#include "platform/speechengine.h"

// The speech engine on espeak-ng's engine thread, synthesising without its
// own audio output. The default voice is Mandarin read through pinyin
// ("cmn-latn-pinyin"): the plain Mandarin voice reads characters as pinyin
// digits. The WAV is the engine's own 16-bit mono unless a format is set.
class EspeakSpeechEngine final : public SpeechEngine {
public:
    explicit EspeakSpeechEngine(QString voice = QStringLiteral("cmn-latn-pinyin"), int wordsPerMinute = 175);

    // One of speechAudioFormats()' codes; 0 for the engine's own format.
    void setFormat(int code) { m_format = code; }

    QByteArray synthesizeWav(const QString &text, QString *error) override;

private:
    QString m_voice;
    int m_rate;
    int m_format = 0;
};
