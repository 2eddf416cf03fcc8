#pragma once

// The main music's level as its writers set it: the level its fade-in rises
// to and the level the end of a speech raises it back to. The station owns
// one and hands it to each writer: the volume slider, the task clock,
// play-now, the picture show and speak-now.
class MusicLevel {
public:
    int fadeTarget() const { return m_fadeTarget; }
    int afterSpeech() const { return m_afterSpeech; }

    // A task or the picture show fades the music in towards `volume`.
    void fadeInTowards(int volume) { m_fadeTarget = volume; }
    // The music comes back at `volume` once the speech ends: the slider let
    // go, a task or play-now started under a speech, the picture show's
    // music handed over under one, or speak-now keeping the level it lowers.
    void restoreAfterSpeech(int volume) { m_afterSpeech = volume; }

private:
    int m_fadeTarget = 50;
    int m_afterSpeech = 50;
};
