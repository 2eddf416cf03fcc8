#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// The one espeak-ng engine of the process. espeak-ng keeps its state in
// globals, so every call to it runs on this object's own thread, one after
// the other: live speech, WAV files and anything else the station speaks.
// It is set up with espeakINITIALIZE_DONT_EXIT (a missing voice folder is a
// failure to report, not the end of the process) and with phoneme events.
struct EspeakCallback;

class EspeakEngine {
public:
    static EspeakEngine &instance();
    ~EspeakEngine();

    // The engine's sample rate (16-bit mono), or 0 with the reason in error.
    int sampleRate(QString *error = nullptr);
    // The names of espeak-ng's installed voices, in lower case.
    QStringList voiceNames();

    struct Event {
        enum Type { Word, Sentence, Mark, Phoneme, End };
        Type type = Word;
        qint64 sample = 0;    // where in the PCM it falls
        int textPosition = 0; // espeak-ng's, counted from 1
        int length = 0;       // in characters (words)
        QString name;         // the mark's name, the phoneme's mnemonic
    };

    struct Request {
        QByteArray utf8;
        bool ssml = false;
        bool punctuation = false;
        QString voice;         // "cmn-latn-pinyin+f2"
        int wordsPerMinute = 175;
    };

    // One synthesis under way: the engine thread appends the PCM and the
    // events as they are made; any thread reads them.
    class Synthesis {
    public:
        // Moves out up to maxBytes of the PCM made since the last take, and
        // the events that fall inside it; true once the synthesis has
        // finished and everything is taken.
        bool take(QByteArray *pcm, QList<Event> *events, qsizetype maxBytes = 1 << 30);
        bool finished() const;
        QString error() const;
        void cancel() { m_cancelled = true; }
        bool cancelled() const { return m_cancelled; }
        int sampleRate() const;

    private:
        friend class EspeakEngine;
        friend struct EspeakCallback;
        mutable std::mutex m_mutex;
        std::deque<QByteArray> m_chunks; // as the engine made them
        QList<Event> m_events;           // not yet taken
        qint64 m_takenSamples = 0;
        QString m_error;
        bool m_finished = false;
        std::atomic_bool m_cancelled{false};
        int m_sampleRate = 0;
    };

    // Starts synthesising in the background, after any earlier request.
    std::shared_ptr<Synthesis> start(const Request &request);
    // Synthesises the whole request and returns it finished.
    std::shared_ptr<Synthesis> run(const Request &request);

private:
    EspeakEngine();
    void post(std::function<void()> job);
    void loop();
    void initialise();
    void synthesise(const Request &request, Synthesis &synthesis);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    int m_sampleRate = 0; // engine thread only, set once
    QString m_initError;
    std::thread m_thread;
};

// Words per minute of a speech rate -10..10: 175 · 3^(rate/10), within
// espeak-ng's 80..450.
int espeakWordsPerMinute(int rate);
