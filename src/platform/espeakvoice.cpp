/*
 * Speaks texts and WAV files one at a time through a MediaPlayer and emits speech events in step
 * with what is heard. speak begins a request or queues it; begin starts synthesis and playback
 * together, and a 10 ms tick collects the engine's events and fires those whose sample the player
 * has reached. endStream closes a stream and begins the next waiting one. Signal handlers may
 * purge or speak, so the stream number is checked again before work goes on after an emit.
 * synthesizeWave is a separate path that writes a file on a thread of its own.
 */
#include "platform/espeakvoice.h"

#include "platform/mediaplayer.h"
#include "platform/speechaudioformat.h"
#include "platform/voicecatalogue.h"
#include "platform/wavfile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cmath>

// The state of the request being spoken; m_stream is null when nothing is. Fired events stay in
// the list, so skipSentences can move nextEvent back and have them fire again.
struct EspeakVoice::Stream {
    Request request;
    SpeechInput input;
    bool file = false; // a WAV file played as it is
    // The description as it was when the stream began, so a later setVoice does not change what
    // VoiceChange reports.
    QString voice;
    std::shared_ptr<EspeakEngine::Synthesis> synthesis;
    QList<EspeakEngine::Event> events;
    int nextEvent = 0;
    bool synthesised = false;
    bool sounding = false; // handed to the player
    bool heard = false;    // StartStream fired
    bool ending = false;   // the end timer runs
    // Started at the hand-over; tick measures the start timeout with it.
    QElapsedTimer handedOver;
};

namespace {
QString deviceOf(const QList<EspeakVoice::AudioOutput> &outputs, int index)
{
    // Any index outside the list, -1 included, means the automatic device.
    return index >= 0 && index < outputs.size() ? outputs[index].name : QStringLiteral("auto");
}

// The voice's stream as a sound server lists it.
const QString soundTitle = QStringLiteral("朗读");

// Derives the mouth shape from loudness alone. Level 50 gives 10; level 3 would round down to 0
// but is raised to 1, as 0 is kept for silence.
int visemeOf(int level)
{
    return level == 0 ? 0 : qBound(1, level * 21 / 100, 21);
}
} // namespace

std::unique_ptr<EspeakVoice> EspeakVoice::create(PlayerFactory players, QList<AudioOutput> outputs, QString *error,
                                                 QObject *parent)
{
    EspeakEngine &engine = EspeakEngine::instance();
    // This call also sets the engine up, and it fills error when that fails, so a null result
    // comes with its reason.
    const int rate = engine.sampleRate(error);
    if (rate <= 0)
        return nullptr;
    return std::unique_ptr<EspeakVoice>(
        new EspeakVoice(std::move(players), std::move(outputs), rate, engine.voiceNames(), parent));
}

EspeakVoice::EspeakVoice(PlayerFactory players, QList<AudioOutput> outputs, int sampleRate, QStringList baseVoices,
                         QObject *parent)
    : SpeechVoice(parent),
      m_players(std::move(players)),
      m_outputs(std::move(outputs)),
      m_sampleRate(sampleRate)
{
    for (const CatalogueVoice &voice : VoiceCatalogue::installed(baseVoices)) {
        m_descriptions.append(voice.description);
        m_engineNames.append(voice.engineName());
    }
    // A negative m_voice means that there is no voice: speak then takes only files, and
    // synthesizeWave refuses.
    if (!m_descriptions.isEmpty())
        m_voice = 0;
    // The interval bounds how late an event can fire, so the timer must not be a coarse one.
    m_tick.setTimerType(Qt::PreciseTimer);
    m_tick.setInterval(10);
    connect(&m_tick, &QTimer::timeout, this, &EspeakVoice::tick);
    m_endTimer.setSingleShot(true);
    m_endTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_endTimer, &QTimer::timeout, this, &EspeakVoice::endStream);
}

EspeakVoice::~EspeakVoice()
{
    // Drops the current and the waiting streams without emitting EndStream.
    purge();
    if (m_waveSynthesis)
        m_waveSynthesis->cancel(); // the writer stops at once; its thread ends with this object
}

QStringList EspeakVoice::voices() const
{
    return m_descriptions;
}

bool EspeakVoice::setVoice(int index, QString *error)
{
    if (index < 0 || index >= m_descriptions.size()) {
        if (error)
            *error = QStringLiteral("没有这个语音: %1").arg(index);
        return false;
    }
    // begin reads the voice when a request's turn comes, so requests already waiting are spoken
    // with the new one. The current stream keeps its own.
    m_voice = index;
    return true;
}

void EspeakVoice::setRate(int rate)
{
    // Like the voice, the rate applies to streams begun from now on, waiting ones included.
    m_rate = qBound(-10, rate, 10);
}

void EspeakVoice::setVolume(int volume)
{
    m_volume = qBound(0, volume, 100);
    // Volume acts at once on an open player; one opened later gets it in player().
    if (m_player)
        m_player->setVolume(m_volume);
}

QStringList EspeakVoice::audioOutputs() const
{
    QStringList descriptions;
    for (const AudioOutput &output : m_outputs)
        descriptions.append(output.description);
    return descriptions;
}

bool EspeakVoice::setAudioOutput(int index, QString *error)
{
    // -1 is allowed and selects the automatic device.
    if (index < -1 || index >= m_outputs.size()) {
        if (error)
            *error = QStringLiteral("没有这个音频输出: %1").arg(index);
        return false;
    }
    m_output = index;
    // A player in use is kept until its stream is over; begin then compares the devices and
    // replaces it.
    if (!m_stream)
        m_player.reset(); // the next speech opens the new output
    return true;
}

// Opens the player on first use and remembers its device, so that begin can tell when the chosen
// output has changed.
MediaPlayer &EspeakVoice::player()
{
    if (!m_player) {
        m_playerDevice = deviceOf(m_outputs, m_output);
        m_player = m_players(m_playerDevice);
        m_player->setVolume(m_volume);
        connect(m_player.get(), &MediaPlayer::playStateChanged, this, &EspeakVoice::playerStateChanged);
    }
    return *m_player;
}

int EspeakVoice::speak(const QString &text, int flags, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return 0;
    };
    // The checks come before the purge, so a refused request leaves the current speech alone.
    if (flags & IsFilename) {
        if (!QFileInfo(text).isFile())
            return fail(QStringLiteral("找不到文件: ") + text);
    } else if (m_voice < 0) {
        return fail(QStringLiteral("没有可用的语音"));
    }
    if (flags & PurgeBeforeSpeak)
        purge();
    // The number identifies the stream in its signals. 0 is the result of a refused request.
    const Request request{text, flags, ++m_lastStream};
    if (m_stream)
        m_waiting.push_back(request);
    else
        begin(request);
    return request.number;
}

namespace {
// Sound converted and written a piece at a time, so the file keeps pace
// with the engine.
constexpr qint64 writeBytes = 256 * 1024;

// Scales 16-bit little-endian samples in place: -32768 at volume 50 becomes -16384. With a volume
// of 0 to 100 the result always fits. An odd last byte is left as it is.
void scaleVolume(char *pcm, qint64 bytes, int volume)
{
    auto *samples = reinterpret_cast<uchar *>(pcm);
    for (qint64 i = 0; i + 1 < bytes; i += 2) {
        const auto value = qint16(qFromLittleEndian<quint16>(samples + i));
        qToLittleEndian(quint16(qint16(value * volume / 100)), samples + i);
    }
}

// On the writer's thread: converts the synthesis as it is made and writes
// it into the file, which replaces the old one once it is whole. The reason
// of a failure, or empty.
QString writeWave(EspeakEngine::Synthesis &synthesis, int sampleRate, int volume, const SpeechAudioFormat &format,
                  const QString &path)
{
    PcmBuffer &pcm = *synthesis.pcm();
    QString why;
    PcmConverter converter;
    if (!converter.open(sampleRate, format, &why))
        return why;
    // Every return before commit discards the temporary file, so a failed or cancelled run leaves
    // an existing file at path untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A short write counts as a failure too.
    const auto writeAll = [&file](const QByteArray &bytes) { return file.write(bytes) == bytes.size(); };
    // The sizes are known at the end: the header is written again then.
    if (!writeAll(wavHeader(format.sampleRate, format.channels, format.bits, 0)))
        return file.errorString();
    QByteArray chunk(writeBytes, Qt::Uninitialized);
    QByteArray converted;
    qint64 offset = 0;
    qint64 written = 0;
    for (;;) {
        // The engine makes whole samples: every read ends on one. A full
        // chunk at a time, so the writer wakes seldom.
        const qint64 count = pcm.read(offset, chunk.data(), writeBytes, writeBytes);
        // cancel sets its flag before it closes the buffer, so the flag tells the two reasons
        // apart here.
        if (count < 0)
            return synthesis.cancelled() ? QStringLiteral("已取消") : QStringLiteral("语音合成失败");
        if (count == 0)
            break;
        offset += count;
        // Reading never goes back before offset, so the buffer need not hold a long text's sound
        // to the end.
        pcm.releaseBefore(offset);
        if (volume < 100)
            scaleVolume(chunk.data(), count, volume);
        converted.clear();
        if (!converter.convert(chunk.constData(), count, &converted))
            return QStringLiteral("无法转换为 ") + format.name;
        if (!writeAll(converted))
            return file.errorString();
        written += converted.size();
    }
    // The sound can also end because the engine failed, possibly after some of it was written, so
    // the error is checked before the file is completed.
    if (!synthesis.error().isEmpty())
        return synthesis.error();
    if (offset == 0)
        return QStringLiteral("语音合成没有声音");
    // The converter may still hold sound back; what it gives now belongs to the data and must be
    // counted in the size.
    converted.clear();
    if (!converter.finish(&converted))
        return QStringLiteral("无法转换为 ") + format.name;
    if (!writeAll(converted))
        return file.errorString();
    written += converted.size();
    // The order matters: back to the start, the header again with the real data size in place of
    // 0, and only then commit puts the file at path.
    if (!file.seek(0) || !writeAll(wavHeader(format.sampleRate, format.channels, format.bits, quint32(written))) ||
        !file.commit())
        return file.errorString();
    return QString();
}
} // namespace

// Returns true once the work is under way; the outcome comes later through waveWritten, with an
// empty text for success.
bool EspeakVoice::synthesizeWave(const QString &text, int flags, int formatCode, const QString &path, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (m_voice < 0)
        return fail(QStringLiteral("没有可用的语音"));
    const SpeechAudioFormat *format = speechAudioFormat(formatCode);
    if (!format)
        return fail(QStringLiteral("未知的格式 %1").arg(formatCode));
    // A non-null m_waveSynthesis marks a file in progress, and only one is allowed at a time.
    if (m_waveSynthesis)
        return fail(QStringLiteral("另一个语音文件正在生成"));
    const SpeechInput input =
        SpeechInput::prepare(text, flags & IsXML, SpeechInput::numeralsOf(m_engineNames[m_voice]));
    EspeakEngine::Request synth;
    synth.utf8 = input.utf8;
    synth.ssml = input.ssml;
    synth.punctuation = flags & NLPSpeakPunc;
    synth.voice = m_engineNames[m_voice];
    synth.wordsPerMinute = espeakWordsPerMinute(m_rate);
    synth.events = false;
    // The engine thread synthesises while the writer's thread converts and
    // writes what is made: this thread is never held up by a long text.
    m_waveSynthesis = EspeakEngine::instance().start(synth);
    // The lambda holds copies of rate, volume, format and path, so later changes to the voice do
    // not reach a file in progress.
    m_waveWriter.post(
        [this, synthesis = m_waveSynthesis, rate = m_sampleRate, volume = m_volume, chosen = *format, path] {
            const QString result = writeWave(*synthesis, rate, volume, chosen, path);
            if (synthesis->cancelled())
                return; // the voice is going away
            // Queued to this object's thread, so m_waveSynthesis is only ever changed there and
            // never by the writer.
            QMetaObject::invokeMethod(
                this,
                [this, result] {
                    // Reset before the signal, so a handler of waveWritten can start the next file
                    // straight away.
                    m_waveSynthesis.reset();
                    Q_EMIT waveWritten(result);
                },
                Qt::QueuedConnection);
        });
    return true;
}

// Expects no current stream: speak and endStream both check m_stream first.
void EspeakVoice::begin(const Request &request)
{
    m_stream = std::make_unique<Stream>();
    Stream &stream = *m_stream;
    stream.request = request;
    stream.file = request.flags & IsFilename;
    // A file can be played without any voice, so the index is checked here.
    stream.voice = m_voice >= 0 ? m_descriptions[m_voice] : QString();
    if (!stream.file) {
        stream.input =
            SpeechInput::prepare(request.text, request.flags & IsXML, SpeechInput::numeralsOf(m_engineNames[m_voice]));
        EspeakEngine::Request synth;
        synth.utf8 = stream.input.utf8;
        synth.ssml = stream.input.ssml;
        synth.punctuation = request.flags & NLPSpeakPunc;
        synth.voice = m_engineNames[m_voice];
        synth.wordsPerMinute = espeakWordsPerMinute(m_rate);
        stream.synthesis = EspeakEngine::instance().start(synth);
    }
    // The player is replaced only when the chosen device differs from its own; otherwise the open
    // one serves stream after stream.
    if (m_player && m_playerDevice != deviceOf(m_outputs, m_output))
        m_player.reset();
    // The player waits for the first chunk itself: it opens while the engine makes it.
    startSound();
    m_tick.start();
}

void EspeakVoice::tick()
{
    if (!m_stream) {
        m_tick.stop();
        return;
    }
    // Handlers may end this stream or begin another, so the number is copied and alive() compares
    // it after each emit before m_stream is used again.
    const int number = m_stream->request.number;
    const auto alive = [this, number] { return m_stream && m_stream->request.number == number; };
    if (!m_stream->file) {
        drain();
        // Without sound the player's position would never move on, so the stream is ended here.
        // The size counts only once the synthesis has finished; before that it may just be early.
        if (m_stream->synthesised && m_stream->synthesis->pcm()->size() == 0) {
            endStream(); // nothing to sound: a failed or a silent synthesis
            return;
        }
    }
    const bool playing = player().playState() == MediaPlayer::Playing;
    const double position = playing ? player().currentPosition() : 0;
    if (!m_stream->heard) {
        if (position <= 0) {
            // Ends a stream whose player does not get going within the timeout. A player paused
            // before its first sound is exempt and may wait as long as it likes.
            if (m_stream->handedOver.elapsed() > m_startTimeout && player().playState() != MediaPlayer::Paused)
                endStream();
            return;
        }
        m_stream->heard = true;
        Q_EMIT StartStream(number, 0);
        // Announced only when the voice differs from the last one announced, and not for files.
        if (alive() && !m_stream->file && m_stream->voice != m_lastVoice) {
            m_lastVoice = m_stream->voice;
            Q_EMIT VoiceChange(number, 0, m_lastVoice);
        }
        if (!alive())
            return;
    }
    // A file has no engine events and ends by the player's state. While the player is not playing,
    // the events wait as well.
    if (m_stream->file || !playing)
        return;
    fireDueEvents(qint64(position * m_sampleRate));
    if (!alive() || !m_stream->synthesised || m_stream->ending)
        return;
    // The player's position is that of the sound heard: the end is timed from it.
    const double total = double(m_stream->synthesis->pcm()->size() / 2) / m_sampleRate;
    // In the last 0.15 seconds a single-shot timer takes over: with 2.00 s in total and the
    // position at 1.90 it runs 100 ms. A position past the end gives 0. The ending flag keeps
    // later ticks from starting it again.
    if (position >= total - 0.15) {
        m_stream->ending = true;
        m_endTimer.start(qMax(0, int(std::lround((total - position) * 1000))));
    }
}

void EspeakVoice::drain()
{
    Stream &stream = *m_stream;
    if (stream.synthesised)
        return;
    QList<EspeakEngine::Event> events;
    // True means finished with every event taken, so later ticks need not ask again.
    stream.synthesised = stream.synthesis->takeEvents(&events);
    stream.events.append(events);
}

void EspeakVoice::startSound()
{
    Stream &stream = *m_stream;
    stream.handedOver.start();
    stream.sounding = true;
    player().setVolume(m_volume);
    if (stream.file)
        player().setUrl(stream.request.text);
    else
        player().playPcm(stream.synthesis->pcm(), m_sampleRate, soundTitle);
}

void EspeakVoice::fireDueEvents(qint64 heardSample)
{
    const int number = m_stream->request.number;
    // The stream is looked up afresh on each round, because a handler may have ended or replaced
    // it.
    while (m_stream && m_stream->request.number == number && m_stream->nextEvent < m_stream->events.size() &&
           m_stream->events[m_stream->nextEvent].sample <= heardSample) {
        // nextEvent moves on before the event fires, so a handler that calls skipSentences has its
        // new position kept.
        fireEvent(m_stream->nextEvent++);
    }
}

void EspeakVoice::fireEvent(int index)
{
    const Stream &stream = *m_stream;
    // Copied, as a handler may destroy the stream during an emit. The reference above must not be
    // used after one.
    const EspeakEngine::Event event = stream.events[index];
    const int number = stream.request.number;
    // Signals carry the position in bytes of 16-bit PCM: sample 22050 is byte 44100.
    const qint64 position = event.sample * 2;
    // Finds the next event of a type among those collected so far, or -1.
    const auto following = [&stream, index](EspeakEngine::Event::Type type) {
        for (int i = index + 1; i < stream.events.size(); ++i) {
            if (stream.events[i].type == type)
                return i;
        }
        return -1;
    };
    switch (event.type) {
    case EspeakEngine::Event::Word: {
        // espeak-ng also reports words of no characters at some clause ends
        // (Chinese ones mostly), pointing back into the text: no word is heard.
        if (event.length <= 0)
            break;
        const SpeechInput::Range range = stream.input.textRange(event.textPosition, event.length);
        Q_EMIT Word(number, position, range.start, range.length);
        break;
    }
    case EspeakEngine::Event::Sentence: {
        // A sentence reaches up to the next one's start: starts at 1 and 8 give a length of 7.
        // Without a next one it reaches to the end of the text.
        const int next = following(EspeakEngine::Event::Sentence);
        const int end = next >= 0 ? stream.events[next].textPosition : int(stream.input.origin.size());
        const SpeechInput::Range range = stream.input.textRange(event.textPosition, end - event.textPosition);
        Q_EMIT Sentence(number, position, range.start, range.length);
        break;
    }
    // A mark whose name is not a number is sent with the value 0.
    case EspeakEngine::Event::Mark: Q_EMIT Bookmark(number, position, event.name, event.name.toInt()); break;
    case EspeakEngine::Event::Phoneme: {
        const int next = following(EspeakEngine::Event::Phoneme);
        // A phoneme lasts until the next one starts, or to the end of the sound made so far: 2205
        // samples at 22050 Hz are 100 ms.
        const qint64 nextSample = next >= 0 ? stream.events[next].sample : stream.synthesis->pcm()->size() / 2;
        const QString nextName = next >= 0 ? stream.events[next].name : QString();
        const int level = levelAt(event.sample, nextSample);
        // The next mouth shape is judged from the first twentieth of a second of the next phoneme.
        const int nextViseme = next >= 0 ? visemeOf(levelAt(nextSample, nextSample + m_sampleRate / 20)) : 0;
        const int duration = int((nextSample - event.sample) * 1000 / m_sampleRate);
        const auto alive = [this, number] { return m_stream && m_stream->request.number == number; };
        Q_EMIT Phoneme(number, position, nextName, 0, event.name);
        if (alive())
            Q_EMIT AudioLevel(number, position, level);
        if (alive())
            Q_EMIT Viseme(number, position, duration, nextViseme, 0, visemeOf(level));
        break;
    }
    case EspeakEngine::Event::End: break;
    }
}

int EspeakVoice::levelAt(qint64 sample, qint64 end) const
{
    // The root mean square of up to a tenth of a second, 0 to 100.
    const qint64 from = qMax<qint64>(0, sample);
    // Never less than from, so the length asked for cannot be negative even when end lies before
    // sample.
    const qint64 to = qMax(from, qMin(end, sample + m_sampleRate / 10));
    const QByteArray pcm = m_stream->synthesis->pcm()->peek(from * 2, (to - from) * 2);
    const qsizetype count = pcm.size() / 2;
    // Avoids a division by zero when there is no sound in the range.
    if (count == 0)
        return 0;
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const auto value = qint16(qFromLittleEndian<quint16>(pcm.constData() + i * 2));
        sum += double(value) * value;
    }
    const double rms = std::sqrt(sum / double(count));
    // A root mean square of 5000 gives 50; 10000 and above give 100.
    return qBound(0, int(rms * 100 / 10000), 100);
}

void EspeakVoice::playerStateChanged(int state)
{
    // Reports that come after a stream was taken out of m_stream, such as those from stopping it,
    // are ignored here.
    if (!m_stream || !m_stream->sounding)
        return;
    if (state == MediaPlayer::Stopped || state == MediaPlayer::Ready)
        endStream();
}

void EspeakVoice::endStream()
{
    // Taking the stream out first makes a nested or repeated call do nothing, and leaves a handler
    // of EndStream free to speak.
    std::unique_ptr<Stream> stream = std::move(m_stream);
    if (!stream)
        return;
    m_endTimer.stop();
    if (stream->synthesis)
        stream->synthesis->cancel();
    if (stream->sounding && m_player)
        m_player->stop(); // no stream is current: its report is not taken as an end
    // The position is the length of the sound in bytes, or 0 for a file.
    Q_EMIT EndStream(stream->request.number, stream->synthesis ? stream->synthesis->pcm()->size() : 0);
    // If the handler spoke, its stream has already begun and the waiting requests stay until that
    // one ends.
    if (!m_stream && !m_waiting.empty()) {
        const Request next = m_waiting.front();
        m_waiting.pop_front();
        begin(next);
    }
}

// Ends the stream silently: unlike endStream it emits nothing and does not begin a waiting
// request.
void EspeakVoice::dropStream()
{
    std::unique_ptr<Stream> stream = std::move(m_stream);
    m_endTimer.stop();
    if (!stream)
        return;
    if (stream->synthesis)
        stream->synthesis->cancel();
    if (stream->sounding && m_player)
        m_player->stop();
}

void EspeakVoice::purge()
{
    m_waiting.clear();
    dropStream();
}

void EspeakVoice::pause()
{
    // The check also keeps player() from opening a device just to pause it.
    if (m_stream && m_stream->sounding)
        player().pause();
}

void EspeakVoice::resume()
{
    if (m_stream && m_stream->sounding && player().playState() == MediaPlayer::Paused)
        player().play();
}

// Moves by count sentences, backwards if negative, among those whose events are collected so far,
// and returns how far it really went. In the second of three sentences a count of 5 stops at the
// third and returns 1.
int EspeakVoice::skipSentences(int count, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return -1;
    };
    if (!m_stream || !m_stream->sounding || m_stream->file)
        return fail(QStringLiteral("没有正在朗读的句子"));
    Stream &stream = *m_stream;
    QList<qint64> starts;
    for (const EspeakEngine::Event &event : std::as_const(stream.events)) {
        if (event.type == EspeakEngine::Event::Sentence)
            starts.append(event.sample);
    }
    if (starts.isEmpty())
        return 0;
    const qint64 heard = qint64(player().currentPosition() * m_sampleRate);
    // The current sentence is the last one that starts at or before the sample heard.
    int currentSentence = 0;
    while (currentSentence + 1 < starts.size() && starts[currentSentence + 1] <= heard)
        ++currentSentence;
    const int target = qBound(0, currentSentence + count, int(starts.size()) - 1);
    const qint64 sample = starts[target];
    // Searched again from the start, since the target may lie behind; the events from there on
    // then fire, for a second time after a move back.
    stream.nextEvent = 0;
    while (stream.nextEvent < stream.events.size() && stream.events[stream.nextEvent].sample < sample)
        ++stream.nextEvent;
    // The end timer was set from the old position and would cut the speech short; tick sets it
    // again near the end.
    stream.ending = false;
    m_endTimer.stop();
    player().setCurrentPosition(double(sample) / m_sampleRate);
    return target - currentSentence;
}
