#pragma once

#include "platform/speechengine.h"

#include <QStringList>

// Gives a fixed WAV for every text (or fails when told) and records the texts.
class FakeSpeechEngine final : public SpeechEngine {
public:
    QByteArray synthesizeWav(const QString &text, QString *error) override
    {
        texts.append(text);
        if (failWith.isEmpty())
            return wav;
        if (error)
            *error = failWith;
        return {};
    }

    QByteArray wav = QByteArrayLiteral("RIFF fake wav");
    QString failWith;
    QStringList texts;
};
