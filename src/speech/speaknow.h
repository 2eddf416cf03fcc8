#pragma once

#include "platform/monotonicclock.h"
#include "speech/tonewait.h"

#include <QObject>
#include <QString>

#include <functional>

class AfterSpeechControl;
class SpeechVoice;
class TTSAppMain;

// The speak-now sequence every speech passes through, on the live controls
// of the speech window: the voice and text checks, the Cantonese conversion,
// the placeholders, the main music lowered, the prompt tone and its wait,
// the background music, and the text handed to the voice. The call returns
// at once; after a tone the rest of the sequence runs when the wait ends and
// reads the controls then. Every speaking is reported to the after-speech
// control, which owns the cycle (the first speaking, its repeats, a
// hand-over and the volume's return) and ends it.
class SpeakNow : public QObject {
    Q_OBJECT
public:
    // What the sequence needs of the main player; unset hooks are skipped.
    struct MusicHooks {
        std::function<void()> stopFades;        // both fade timers off
        std::function<int()> mainVolume;        // MainForm1.Slider1
        std::function<void(int)> setMainVolume; // the main player's volume
        std::function<void(int)> setVolumeSlider;            // MainForm1.Slider1 moved in code
        std::function<void()> stopMainPlayer;                // 切歌: the play list moves on
        std::function<void(const QString &)> setSpeechPanel; // status panel 3
    };

    // Who calls: the operator and the hourly time are refused while a cycle
    // runs; the repeats and the schedulers' hand-over belong to it.
    enum class Caller { Operator, Hourly, Scheduler, Repeat };

    SpeakNow(TTSAppMain &window, SpeechVoice &voice, AfterSpeechControl &afterSpeech, QObject *parent = nullptr);

    void setMusicHooks(MusicHooks hooks) { m_hooks = std::move(hooks); }
    // Where a failure of an unattended speech goes (the message log).
    void setLogger(std::function<void(const QString &)> logger) { m_log = std::move(logger); }
    void setClock(MonotonicClock &clock);

    bool toneWaiting() const { return m_toneWait->isWaiting(); }

    // Runs the sequence once; false when the call was refused or ended
    // before anything was handed to the voice.
    bool SpeakBtn_Click(Caller caller);
    void StopBtn_Click();

private:
    void afterTone();
    void backgroundStateChanged(int state);
    void log(const QString &line);

    TTSAppMain &m_window;
    SpeechVoice &m_voice;
    AfterSpeechControl &m_afterSpeech;
    SteadyClock m_steadyClock;
    ToneWait *m_toneWait = nullptr;
    MusicHooks m_hooks;
    std::function<void(const QString &)> m_log;
    bool m_firstSpeaking = false;
    bool m_isFile = false;
    bool m_backgroundFailed = false;
};
