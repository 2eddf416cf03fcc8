#pragma once

#include <QByteArray>
#include <QString>

// Text to speech: synthesises a text into a whole WAV file's bytes, which
// the station's player then plays.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;

    // The WAV (16-bit PCM) of text; empty on failure, with the reason in error.
    virtual QByteArray synthesizeWav(const QString &text, QString *error) = 0;
};
