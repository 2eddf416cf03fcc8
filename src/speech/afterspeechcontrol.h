#pragma once

class AfterSpeechTarget;
class MusicLevel;
class SongsSinceSpeech;
class SpeechBusyState;

// The after-speech control as a state machine: it follows every speaking of
// the speak-now sequence, speaks the text again as often as
// the repeat total asks, hands the cycle over to a due row whose wait
// window is still open, or ends the cycle: it stops the background player,
// moves the main play list on after a music-loop speech with 切歌 ticked,
// and raises the main volume one step per ramp tick to the music level's after-speech
// level, read at every step, so a volume parked there during the ramp is where it
// ends. AfterSpeechRunner runs tmrMscControl (every 3000 ms) while
// checkTimerOn() and the ramp timer (every RampStepMs) while rampTimerOn(),
// and calls the ticks; nothing here waits.
class AfterSpeechControl {
public:
    static constexpr int CheckIntervalMs = 3000;
    static constexpr int RampStepMs = 50;

    enum class State {
        Idle,     // no cycle
        Speaking, // a speaking of the cycle or its repeat check
        HandOver, // the music stays low until the due row's speech starts
        Ramp,     // the main volume rises back
    };

    AfterSpeechControl(AfterSpeechTarget &target, SpeechBusyState &busy, MusicLevel &musicLevel,
                       SongsSinceSpeech &songs);

    State state() const { return m_state; }
    // The next speaking begins a cycle: the speak-now sequence mutes the main
    // music and plays the prompt tone and the background music. A speech
    // started during the ramp begins a cycle too.
    bool firstSpeaking() const { return m_state == State::Idle || m_state == State::Ramp; }
    // The speak-now sequence stores the main volume slider as the level to
    // return to: only when no cycle is under way.
    bool savesVolume() const { return m_state == State::Idle; }

    // The speak-now sequence begins a speaking (every speaking, repeats
    // included; called once it has read firstSpeaking() and savesVolume()):
    // the cycle is busy until its end, and a ramp under way stops. A
    // handed-over row's speech is spoken repeatTotal() times, like any
    // other.
    void speechStarted();
    // The Timer event of tmrMscControl.
    void tmrMscControl_Timer();
    // One step of the ramp.
    void rampStep();
    // MouseUp of SpeakBtn: a speech the operator starts is spoken once.
    void SpeakBtn_MouseUp() { m_repeatTotal = 1; }

    // How often the next text is spoken: set by whoever hands it over (a
    // task's frequency, 1 for the operator and the hourly time).
    void setRepeatTotal(int total) { m_repeatTotal = total; }
    int repeatTotal() const { return m_repeatTotal; }
    // The speakings of the cycle after its first: 0 while none is under way,
    // 1 once a hand-over continues it.
    int repeatDone() const { return m_repeatDone; }

    bool checkTimerOn() const { return m_state == State::Speaking || m_state == State::HandOver; }
    bool rampTimerOn() const { return m_state == State::Ramp; }

private:
    void speechOver();
    void restore();
    void finishRamp();
    void enter(State state);

    AfterSpeechTarget &m_target;
    SpeechBusyState &m_busy;
    MusicLevel &m_musicLevel;
    SongsSinceSpeech &m_songs;
    State m_state = State::Idle;
    int m_spoken = 0; // speakings of the current text done, after the first
    int m_level = 0;  // the ramp's last volume
    int m_repeatTotal = 0;
    int m_repeatDone = 0;
};
