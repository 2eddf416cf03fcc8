#pragma once

#include <QDateTime>

#include <optional>

class MonotonicClock;
class SongsSinceSpeech;
class SpeechScheduleTarget;
class TodaySpeechList;

// The loop modes of the speech scheduler and the speech clock tmrNow. In
// music-loop mode a row is spoken after every N songs of the main play list
// (the songs since the last speech, which the play window counts); in delay-loop mode after
// every N seconds without a busy speech, measured on the monotonic clock
// whatever the ticks do. Each loop speech takes the first waiting row whose
// time is still ahead; rows passed on the way expire, and once the last row
// has been spoken every row still ahead waits again.
class LoopSpeechScheduler {
public:
    enum Mode { Timed = 0, MusicLoop = 1, DelayLoop = 2 }; // the index of OptPlayTTSmode
    static constexpr int StatusTicks = 40;

    // What loopTTS reads of the windows at each tick.
    struct Controls {
        Mode mode = Timed;
        bool speechOn = false;   // MainForm1.chkTTS
        int songs = 3;           // the number in cboPlayMusicNum
        int seconds = 300;       // the number in cboTimeCountplayTTS
        bool changeSong = false; // 切歌
        bool busy = false;       // the station's speech-busy state
    };

    LoopSpeechScheduler(const TodaySpeechList &list, SpeechScheduleTarget &target, MonotonicClock &clock,
                        SongsSinceSpeech &songs);

    // The Timer event of tmrNow (every second): loopTTS, and at every 40th
    // tick status panel 3 names the next speech ahead.
    void tmrNow(const QDateTime &now, const Controls &c);
    void loopTTS(const QDateTime &now, const Controls &c);

    // delayLoopSeconds: speech-free seconds counted in delay-loop mode.
    int delayLoopSeconds() const { return int(m_idleMs / 1000); }
    // The hourly time announcement starts the count again.
    void resetDelayLoop() { m_idleMs = 0; }

    // "稍后播音任务 hh:mm,name" for the first row later than now (in the loop
    // modes a waiting one); nullopt when none is.
    std::optional<QString> laterSpeechText(const QDateTime &now, bool loopMode) const;

private:
    void countIdle(bool busy);
    void speakStep(const QDateTime &now);

    const TodaySpeechList &m_list;
    SpeechScheduleTarget &m_target;
    MonotonicClock &m_clock;
    SongsSinceSpeech &m_songs;
    qint64 m_idleMs = 0;
    std::optional<qint64> m_lastTickMs; // the previous delay-loop tick
    bool m_lastTickBusy = false;
    int m_ticks = 0;
};
