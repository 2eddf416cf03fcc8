#pragma once

// The signs by which the speech window shows that a speech run is in
// progress. The speech window provides them; the station wires one instance
// to every reader of the busy test.
class SpeechBusySigns {
public:
    virtual ~SpeechBusySigns() = default;
    // The speech window's stop button is enabled: a text is being spoken.
    virtual bool stopEnabled() const = 0;
    // The after-speech timer runs: repeats and the restoring of the main
    // music are still to come.
    virtual bool afterSpeechTimerActive() const = 0;
    // The speech window's background player plays (the prompt tone or a
    // speech's background music).
    virtual bool backgroundPlaying() const = 0;
    // A speak-now cycle is under way (its prompt-tone wait included) or a
    // speech is being written to a WAV file.
    virtual bool speechWorkRunning() const { return false; }
};

// The station's one speech busy test: a speech run counts as in progress
// while any of its signs shows. Whoever would raise the main volume or start
// music asks this first and records the volume to restore instead.
bool speechBusy(const SpeechBusySigns &signs);
