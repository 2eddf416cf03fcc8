/*
 * Runs text through espeak-ng on one worker thread and hands out the sound and events as Synthesis
 * objects that other threads read while they grow. Callers post jobs: start returns at once, while
 * run, sampleRate and voiceNames block until their own job has run, so they wait behind earlier
 * ones and would deadlock if called on the engine thread. Within a job the pointer current tells
 * the C callback which Synthesis to fill. A job ends in Synthesis::finish, which records the
 * outcome before it finishes the PCM buffer.
 */
#include "platform/espeakengine.h"

#include <espeak-ng/speak_lib.h>

#include <cmath>
#include <future>
#include <utility>

namespace {
// The synthesis the engine thread is working on; read by the callback.
thread_local EspeakEngine::Synthesis *current = nullptr;
// Set when the process ends: a synthesis under way stops at its next chunk.
std::atomic_bool engineStopping{false};
} // namespace

// The callback runs on the engine thread inside espeak_Synth.
struct EspeakCallback {
    // Gives espeak-ng 0 to go on or 1 to stop. Cancelling and process end take effect only through
    // this result, so a synthesis stops between chunks and not in the middle of one.
    static int collect(short *samples, int count, espeak_EVENT *events)
    {
        EspeakEngine::Synthesis *synthesis = current;
        if (!synthesis)
            return 1;
        // espeak-ng also calls with null samples to mark the end. count is in 16-bit samples,
        // hence twice as many bytes.
        if (samples && count > 0)
            synthesis->m_pcm->append(reinterpret_cast<const char *>(samples), qsizetype(count) * 2);
        // Sound-only requests leave before the lock. m_withEvents was set earlier on this same
        // thread, so it can be read here without it.
        if (!synthesis->m_withEvents)
            return synthesis->m_cancelled || engineStopping ? 1 : 0;
        std::lock_guard lock(synthesis->m_mutex);
        for (espeak_EVENT *event = events; event && event->type != espeakEVENT_LIST_TERMINATED; ++event) {
            EspeakEngine::Event out;
            switch (event->type) {
            case espeakEVENT_WORD: out.type = EspeakEngine::Event::Word; break;
            case espeakEVENT_SENTENCE: out.type = EspeakEngine::Event::Sentence; break;
            case espeakEVENT_MARK:
                out.type = EspeakEngine::Event::Mark;
                out.name = QString::fromUtf8(event->id.name ? event->id.name : "");
                break;
            case espeakEVENT_PHONEME:
                out.type = EspeakEngine::Event::Phoneme;
                // The mnemonic fills up to 8 bytes and then has no NUL, so its length is bounded.
                out.name = QString::fromLatin1(event->id.string, int(qstrnlen(event->id.string, 8)));
                break;
            case espeakEVENT_END: out.type = EspeakEngine::Event::End; break;
            // Continues the for loop, so other kinds of event are never appended.
            default: continue;
            }
            // audio_position is in milliseconds: 1500 at 22050 Hz gives sample 33075. The product
            // is 64-bit because a 32-bit one would overflow after about 97 seconds of sound.
            out.sample = qint64(event->audio_position) * synthesis->m_sampleRate / 1000;
            out.textPosition = event->text_position;
            out.length = event->length;
            synthesis->m_events.append(out);
        }
        return synthesis->m_cancelled || engineStopping ? 1 : 0;
    }
};

EspeakEngine &EspeakEngine::instance()
{
    static EspeakEngine engine;
    return engine;
}

// The function handed to the thread terminates espeak-ng only if it was initialised, which a
// positive m_sampleRate shows.
EspeakEngine::EspeakEngine()
    : m_thread([this] {
          if (m_sampleRate > 0)
              espeak_Terminate();
      })
{
}

// The flag is set in the body, before the members are destroyed and so before m_thread goes.
EspeakEngine::~EspeakEngine()
{
    engineStopping = true; // a synthesis under way stops at its next chunk
}

void EspeakEngine::initialise()
{
    // A failure is remembered like a success: later calls report the same error and do not try
    // again.
    if (m_sampleRate > 0 || !m_initError.isEmpty())
        return;
    // In synchronous mode espeak_Synth passes its sound to the callback and returns only when the
    // text is done.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 100, nullptr,
                                       espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        m_initError = QStringLiteral("语音引擎无法启动 (espeak-ng 的语音数据不可用)");
        return;
    }
    m_sampleRate = rate;
    espeak_SetSynthCallback(&EspeakCallback::collect);
}

int EspeakEngine::sampleRate(QString *error)
{
    std::promise<std::pair<int, QString>> answer;
    // Capturing the local promise by reference is sound only because this function waits for the
    // answer below.
    m_thread.post([this, &answer] {
        initialise();
        answer.set_value({m_sampleRate, m_initError});
    });
    const auto [rate, why] = answer.get_future().get();
    if (rate <= 0 && error)
        *error = why;
    return rate;
}

QStringList EspeakEngine::voiceNames()
{
    std::promise<QStringList> answer;
    m_thread.post([this, &answer] {
        initialise();
        QStringList names;
        if (m_sampleRate > 0) {
            for (const espeak_VOICE **voice = espeak_ListVoices(nullptr); voice && *voice; ++voice) {
                // Each language entry is a priority byte, then a NUL-ended name.
                for (const char *language = (*voice)->languages; language && *language;
                     language += qstrlen(language + 1) + 2) {
                    // The step of length + 2 passes the priority byte and the NUL: "en" takes 4
                    // bytes. A zero priority byte ends the list.
                    names.append(QString::fromUtf8(language + 1).toLower());
                }
            }
        }
        answer.set_value(names);
    });
    return answer.get_future().get();
}

std::shared_ptr<EspeakEngine::Synthesis> EspeakEngine::start(const Request &request)
{
    auto synthesis = std::make_shared<Synthesis>();
    // The request is copied and the Synthesis shared, as the caller may drop both before the job
    // runs.
    m_thread.post([this, request, synthesis] { synthesise(request, *synthesis); });
    return synthesis;
}

std::shared_ptr<EspeakEngine::Synthesis> EspeakEngine::run(const Request &request)
{
    auto synthesis = std::make_shared<Synthesis>();
    std::promise<void> done;
    m_thread.post([this, &request, &synthesis, &done] {
        synthesise(request, *synthesis);
        done.set_value();
    });
    done.get_future().wait();
    return synthesis;
}

void EspeakEngine::synthesise(const Request &request, Synthesis &synthesis)
{
    const auto finish = [&synthesis](const QString &error) { synthesis.finish(error); };
    initialise();
    if (m_sampleRate <= 0)
        return finish(m_initError);
    {
        std::lock_guard lock(synthesis.m_mutex);
        synthesis.m_sampleRate = m_sampleRate;
        synthesis.m_withEvents = request.events;
    }
    // Cancelled while still queued: it finishes without an error and without any synthesis.
    if (synthesis.m_cancelled)
        return finish(QString());
    const QByteArray voice = request.voice.toUtf8();
    if (espeak_SetVoiceByName(voice.constData()) != EE_OK)
        return finish(QStringLiteral("找不到语音: ") + request.voice);
    espeak_SetParameter(espeakRATE, qBound(80, request.wordsPerMinute, 450), 0);
    espeak_SetParameter(espeakVOLUME, 100, 0);
    espeak_SetParameter(espeakPUNCTUATION, request.punctuation ? espeakPUNCT_ALL : espeakPUNCT_NONE, 0);
    unsigned int flags = espeakCHARS_UTF8;
    if (request.ssml)
        flags |= espeakSSML;
    current = &synthesis;
    // The size counts the terminating NUL, which QByteArray keeps after its data.
    const espeak_ERROR result = espeak_Synth(request.utf8.constData(), size_t(request.utf8.size()) + 1, 0,
                                             POS_CHARACTER, 0, flags, nullptr, nullptr);
    current = nullptr;
    // A synthesis stopped by cancel is not reported as a failure.
    finish(result == EE_OK || synthesis.m_cancelled ? QString() : QStringLiteral("语音合成失败"));
}

bool EspeakEngine::Synthesis::takeEvents(QList<Event> *events)
{
    // Events and the finished flag are read under one lock. finish runs after the last callback,
    // so true means that no event can follow.
    std::lock_guard lock(m_mutex);
    *events = std::exchange(m_events, {});
    return m_finished;
}

void EspeakEngine::Synthesis::finish(const QString &error)
{
    {
        // The error is stored before the buffer is finished, so a reader that reaches the end of
        // the sound already finds it.
        std::lock_guard lock(m_mutex);
        m_error = error;
        m_finished = true;
    }
    m_pcm->finish();
}

void EspeakEngine::Synthesis::cancel()
{
    // The flag goes first: a reader released by the closing buffer can then tell a cancel from a
    // failure.
    m_cancelled = true;
    m_pcm->close();
}

bool EspeakEngine::Synthesis::finished() const
{
    std::lock_guard lock(m_mutex);
    return m_finished;
}

QString EspeakEngine::Synthesis::error() const
{
    std::lock_guard lock(m_mutex);
    return m_error;
}

int espeakWordsPerMinute(int rate)
{
    // Rate 0 gives 175 and 5 gives 303. Rate 10 would give 525 and is held at 450; -10 would give
    // 58 and is raised to 80.
    const int clamped = qBound(-10, rate, 10);
    return qBound(80, int(std::lround(175 * std::pow(3.0, clamped / 10.0))), 450);
}
