#pragma once

#include "platform/monotonicclock.h"
#include "speech/tonewait.h"

#include <QObject>
#include <QString>

#include <functional>

class SpeechVoice;
class TTSAppMain;

// The speak-now sequence every speech passes through, on the live controls
// of the speech window: the voice and text checks, the Cantonese conversion,
// the placeholders, the main music lowered, the prompt tone and its wait,
// the background music, and the text handed to the voice. The call returns
// at once; after a tone the rest of the sequence runs when the wait ends and
// reads the controls then. A cycle (the first speaking and its repeats)
// lasts until the after-speech control ends it.
class SpeakNow : public QObject {
    Q_OBJECT
public:
    // What the sequence needs of the main player; unset hooks are skipped.
    struct MusicHooks {
        std::function<void()> stopFades;        // both fade timers off
        std::function<int()> mainVolume;        // MainForm1.Slider1
        std::function<void(int)> setMainVolume; // the main player's volume
    };

    // Who calls: the operator and the hourly time are refused while a cycle
    // runs; the repeats and the schedulers' hand-over belong to it.
    enum class Caller { Operator, Hourly, Scheduler, Repeat };

    SpeakNow(TTSAppMain &window, SpeechVoice &voice, QObject *parent = nullptr);

    void setMusicHooks(MusicHooks hooks) { m_hooks = std::move(hooks); }
    // Where a failure of an unattended speech goes (the message log).
    void setLogger(std::function<void(const QString &)> logger) { m_log = std::move(logger); }
    void setClock(MonotonicClock &clock);

    // A cycle is in progress, its tone wait included.
    bool cycleRunning() const { return m_cycle; }
    bool toneWaiting() const { return m_toneWait->isWaiting(); }

    // Runs the sequence once; false when the call was refused or ended
    // before anything was handed to the voice.
    bool SpeakBtn_Click(Caller caller);
    void StopBtn_Click();
    // The after-speech timer's tick: once nothing is spoken any more the
    // cycle ends, the background player stops and the main volume returns.
    void afterSpeechTick();

private:
    void afterTone();
    void endCycle();
    void backgroundStateChanged(int state);
    void log(const QString &line);

    TTSAppMain &m_window;
    SpeechVoice &m_voice;
    SteadyClock m_steadyClock;
    ToneWait *m_toneWait = nullptr;
    MusicHooks m_hooks;
    std::function<void(const QString &)> m_log;
    bool m_cycle = false;
    bool m_firstSpeaking = false;
    bool m_isFile = false;
    bool m_backgroundFailed = false;
};
