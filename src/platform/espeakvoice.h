#pragma once

#include "platform/espeakengine.h"
#include "platform/jobthread.h"
#include "platform/speechinput.h"
#include "platform/speechvoice.h"

#include <QElapsedTimer>
#include <QList>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

class MediaPlayer;

// The console's voice on espeak-ng: the catalogue's voices that espeak-ng
// has, synthesis on the engine thread, and the sound handed to one
// long-lived player from memory as it is made, so it sounds from its first
// chunk. Each event fires when the player's position reaches its sample:
// StartStream at the first sample heard, EndStream after the last. Viseme
// and AudioLevel come from the level of the samples at each phoneme;
// VoiceChange fires at the start of the first stream a new voice speaks.
// A WAV file is converted and written on a thread of the voice's own while
// the engine synthesises it, a chunk at a time.
class EspeakVoice final : public SpeechVoice {
    Q_OBJECT
public:
    struct AudioOutput {
        QString name;        // the player's device name
        QString description; // what the console lists
    };
    // A player on the named audio device.
    using PlayerFactory = std::function<std::unique_ptr<MediaPlayer>(const QString &device)>;

    // The voice, or null with the reason when espeak-ng cannot start.
    static std::unique_ptr<EspeakVoice> create(PlayerFactory players, QList<AudioOutput> outputs, QString *error,
                                               QObject *parent = nullptr);
    ~EspeakVoice() override;

    QStringList voices() const override;
    int voiceIndex() const override { return m_voice; }
    bool setVoice(int index, QString *error) override;
    int rate() const override { return m_rate; }
    void setRate(int rate) override;
    int volume() const override { return m_volume; }
    void setVolume(int volume) override;
    int speak(const QString &text, int flags, QString *error) override;
    void purge() override;
    void pause() override;
    void resume() override;
    int skipSentences(int count, QString *error) override;
    bool synthesizeWave(const QString &text, int flags, int formatCode, const QString &path, QString *error) override;
    QStringList audioOutputs() const override;
    bool setAudioOutput(int index, QString *error) override;

    // A sound the player has not started this long after it was handed over
    // ends its stream, so a stuck player never keeps the console busy.
    void setStartTimeout(int milliseconds) { m_startTimeout = milliseconds; }

private:
    struct Request {
        QString text;
        int flags = 0;
        int number = 0;
    };
    struct Stream;

    EspeakVoice(PlayerFactory players, QList<AudioOutput> outputs, int sampleRate, QStringList baseVoices,
                QObject *parent);
    void begin(const Request &request);
    void tick();
    void drain();
    void startSound();
    void fireDueEvents(qint64 heardSample);
    void fireEvent(int index);
    int levelAt(qint64 sample, qint64 end) const;
    void playerStateChanged(int state);
    void endStream();
    void dropStream();
    MediaPlayer &player();

    PlayerFactory m_players;
    QList<AudioOutput> m_outputs;
    int m_sampleRate;
    QList<QString> m_descriptions;
    QList<QString> m_engineNames;
    int m_voice = -1;
    int m_rate = 0;
    int m_volume = 100;
    int m_output = -1;
    std::unique_ptr<MediaPlayer> m_player;
    QString m_playerDevice;
    std::unique_ptr<Stream> m_stream;
    std::deque<Request> m_waiting;
    int m_lastStream = 0;
    int m_startTimeout = 10000;
    QString m_lastVoice;                                      // the voice of the last stream that sounded
    std::shared_ptr<EspeakEngine::Synthesis> m_waveSynthesis; // the WAV file being written
    QTimer m_tick;
    QTimer m_endTimer;
    JobThread m_waveWriter; // last: it ends first, while what its job uses is still there
};
