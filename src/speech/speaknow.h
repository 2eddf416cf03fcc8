#pragma once

#include "platform/monotonicclock.h"
#include "speech/tonewait.h"

#include <QObject>
#include <QString>

class AfterSpeechControl;
class MediaPlayer;
class MusicLevel;
class SpeechMusicTarget;
class SpeechVoice;
class TTSAppMain;

// The speak-now sequence every speech passes through, on the live controls
// of the speech window: the voice and text checks, the Cantonese conversion,
// the placeholders, the main music lowered, the prompt tone and its wait,
// the background music, and the text handed to the voice. It starts from
// the window's speakRequest(); the call returns at once, and after a tone
// the rest of the sequence runs when the wait ends and asks the window for
// the text and the background music then (an emptied text stops it). Every speaking is reported to the after-speech
// control, which owns the cycle (the first speaking, its repeats, a
// hand-over and the volume's return) and ends it.
class SpeakNow : public QObject {
    Q_OBJECT
public:
    // Who calls: the operator and the hourly time are refused while a cycle
    // runs; the repeats and the schedulers' hand-over belong to it.
    enum class Caller { Operator, Hourly, Scheduler, Repeat };

    // background: the window's wmpPlayBG, for the tone and the background
    // music; musicLevel keeps the main volume the speech's end returns to.
    SpeakNow(TTSAppMain &window, SpeechVoice &voice, MediaPlayer &background, AfterSpeechControl &afterSpeech,
             SpeechMusicTarget &music, MusicLevel &musicLevel, QObject *parent = nullptr);

    void setClock(MonotonicClock &clock);

    bool toneWaiting() const { return m_toneWait->isWaiting(); }

    // Runs the sequence once; false when the call was refused or ended
    // before anything was handed to the voice.
    bool SpeakBtn_Click(Caller caller);
    void StopBtn_Click();

private:
    void afterTone();
    void backgroundStateChanged(int state);

    TTSAppMain &m_window;
    SpeechVoice &m_voice;
    MediaPlayer &m_background;
    AfterSpeechControl &m_afterSpeech;
    SpeechMusicTarget &m_music;
    MusicLevel &m_musicLevel;
    SteadyClock m_steadyClock;
    ToneWait *m_toneWait = nullptr;
    bool m_firstSpeaking = false;
    bool m_isFile = false;
    bool m_backgroundFailed = false;
};
