#pragma once

#include <QString>

// The player that sounds a synthesised speech (the station's player wrapper
// behind it). It reports the end by calling SpeakNow::playbackFinished.
class SpeechAudioOutput {
public:
    virtual ~SpeechAudioOutput() = default;

    virtual void playFile(const QString &path) = 0;
    virtual void stop() = 0;
};
