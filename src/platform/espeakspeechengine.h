#pragma once

#include "platform/speechengine.h"

// The speech engine on espeak-ng, synthesising without its own audio output.
// The default voice is Mandarin read through pinyin ("cmn-latn-pinyin"):
// the plain Mandarin voice reads characters as pinyin digits.
class EspeakSpeechEngine final : public SpeechEngine {
public:
    explicit EspeakSpeechEngine(QString language = QStringLiteral("cmn-latn-pinyin"), int wordsPerMinute = 175);

    QByteArray synthesizeWav(const QString &text, QString *error) override;

private:
    QString m_language;
    int m_rate;
};
