#pragma once

#include "platform/jobthread.h"
#include "platform/pcmbuffer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>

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
        QString voice; // "cmn-latn-pinyin+f2"
        int wordsPerMinute = 175;
        bool events = true; // false: the sound alone (a file)
    };

    // One synthesis under way: the engine thread appends the PCM (16-bit
    // mono at the engine's rate) and the events as they are made; any
    // thread reads them.
    class Synthesis {
    public:
        // The sound, growing until the synthesis has finished.
        const std::shared_ptr<PcmBuffer> &pcm() const { return m_pcm; }
        // Moves out the events made since the last take; true once the
        // synthesis has finished and every event is taken.
        bool takeEvents(QList<Event> *events);
        bool finished() const;
        QString error() const;
        // Stops the synthesis at its next chunk; its readers return at once.
        void cancel();
        bool cancelled() const { return m_cancelled; }

    private:
        friend class EspeakEngine;
        friend struct EspeakCallback;
        void finish(const QString &error);
        const std::shared_ptr<PcmBuffer> m_pcm = std::make_shared<PcmBuffer>();
        mutable std::mutex m_mutex;
        QList<Event> m_events; // not yet taken
        QString m_error;
        bool m_finished = false;
        bool m_withEvents = true;
        std::atomic_bool m_cancelled{false};
        int m_sampleRate = 0;
    };

    // Starts synthesising in the background, after any earlier request.
    std::shared_ptr<Synthesis> start(const Request &request);
    // Synthesises the whole request and returns it finished.
    std::shared_ptr<Synthesis> run(const Request &request);

private:
    EspeakEngine();
    void initialise();
    void synthesise(const Request &request, Synthesis &synthesis);

    int m_sampleRate = 0; // engine thread only, set once
    QString m_initError;
    JobThread m_thread; // last, so it ends before the fields it uses
};

// Words per minute of a speech rate -10..10: 175 · 3^(rate/10), within
// espeak-ng's 80..450.
int espeakWordsPerMinute(int rate);
