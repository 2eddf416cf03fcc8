#include "platform/mpvplayer.h"

#include "platform/audiodevicewatch.h"
#include "platform/graphicsdriverhold.h"
#include "platform/mediaurl.h"
#include "platform/memorypolicy.h"
#include "platform/pcmbuffer.h"
#include "platform/screensaversuspension.h"
#include "platform/soundlibrarymessages.h"
#include "platform/videooutput.h"
#include "platform/x11errorhandlers.h"

#include <QMetaObject>
#include <QTimer>

#include <mpv/client.h>
#include <mpv/stream_cb.h>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

namespace {
enum ObservedProperty : uint64_t { PropDuration = 1, PropMediaTitle, PropAudioOutput, PropVideoShown };
constexpr int DecoderThreads = 4;
constexpr char PcmProtocol[] = "tollanixpcm";

// One opening of a PCM medium, on mpv's reading thread.
struct PcmReader {
    std::shared_ptr<PcmBuffer> pcm;
    qint64 offset = 0;
    std::atomic_bool cancelled{false};
};

int64_t readPcm(void *cookie, char *data, uint64_t size)
{
    auto *reader = static_cast<PcmReader *>(cookie);
    const qint64 wanted = qint64(qMin<uint64_t>(size, 1 << 20));
    const qint64 count = reader->pcm->read(reader->offset, data, wanted, reader->cancelled);
    if (count > 0)
        reader->offset += count;
    return count;
}

int64_t seekPcm(void *cookie, int64_t offset)
{
    // A place not made yet is waited for by the next read.
    static_cast<PcmReader *>(cookie)->offset = offset;
    return offset;
}

int64_t pcmSize(void *cookie)
{
    const qint64 size = static_cast<PcmReader *>(cookie)->pcm->finishedSize();
    return size >= 0 ? size : int64_t(MPV_ERROR_UNSUPPORTED);
}

void cancelPcm(void *cookie)
{
    auto *reader = static_cast<PcmReader *>(cookie);
    reader->cancelled = true;
    reader->pcm->wakeReaders();
}

void closePcm(void *cookie)
{
    delete static_cast<PcmReader *>(cookie);
}

QString filterFor(MediaPlayer::Balance balance)
{
    // The source is made stereo first, so a mono file is silenced on one side too.
    switch (balance) {
    case MediaPlayer::Balance::LeftOnly:
        return QStringLiteral("@balance:lavfi=[aformat=channel_layouts=stereo,pan=stereo|c0=c0|c1=0*c1]");
    case MediaPlayer::Balance::RightOnly:
        return QStringLiteral("@balance:lavfi=[aformat=channel_layouts=stereo,pan=stereo|c0=0*c0|c1=c1]");
    case MediaPlayer::Balance::Both:
        break;
    }
    return QString();
}
} // namespace

MpvSettings &mpvSettings()
{
    static MpvSettings settings = [] {
        MpvSettings s;
        if (qEnvironmentVariableIsSet("TOLLANIX_MPV_AO"))
            s.audioOutput = qEnvironmentVariable("TOLLANIX_MPV_AO");
        if (qEnvironmentVariableIsSet("TOLLANIX_MPV_VO")) {
            s.videoOutput = qEnvironmentVariable("TOLLANIX_MPV_VO");
            s.videoUsesGl = s.videoOutput.startsWith(QLatin1String("gpu"));
            return s;
        }
        const QString renderer = probeGlRenderer();
        const VideoOutput chosen = videoOutputFor(renderer);
        s.videoOutput = chosen.output;
        s.hardwareDecoding = chosen.hardwareDecoding;
        s.videoUsesGl = chosen.usesGl;
        qInfo("video output: %s, hardware decoding %s (GL renderer: %s)", qPrintable(chosen.output),
              qPrintable(chosen.hardwareDecoding), renderer.isEmpty() ? "none" : qPrintable(renderer));
        return s;
    }();
    return settings;
}

namespace {
// Players in existence: the leak sanitizer cannot see a leaked one, since
// mpv's threads keep a pointer to it.
std::atomic<int> livePlayers{0};
} // namespace

MpvPlayer::MpvPlayer(WId videoWindow, const MpvSettings &settings, QObject *parent)
    : MediaPlayer(parent), m_settings(settings), m_videoWindow(videoWindow)
{
    ++livePlayers;
}

MpvPlayer::~MpvPlayer()
{
    endCore();
    joinRetired();
    --livePlayers;
}

int MpvPlayer::liveCount()
{
    return livePlayers;
}

mpv_handle *MpvPlayer::createCore()
{
    mpv_handle *core = mpv_create();
    if (!core)
        return nullptr;
    const auto option = [core](const char *name, const QString &value) {
        mpv_set_option_string(core, name, value.toUtf8().constData());
    };
    option("config", QStringLiteral("no"));
    option("load-scripts", QStringLiteral("no"));
    option("ytdl", QStringLiteral("no"));
    option("osc", QStringLiteral("no"));
    // The built-in helper scripts are of no use to the station.
    option("load-stats-overlay", QStringLiteral("no"));
    option("load-osd-console", QStringLiteral("no"));
    option("load-auto-profiles", QStringLiteral("no"));
    option("input-default-bindings", QStringLiteral("no"));
    option("input-vo-keyboard", QStringLiteral("no"));
    option("input-cursor", QStringLiteral("no"));
    option("terminal", QStringLiteral("no"));
    option("idle", QStringLiteral("yes"));
    option("keep-open", QStringLiteral("no"));
    option("audio-display", QStringLiteral("no"));
    option("audio-fallback-to-null", QStringLiteral("yes"));
    // The station watches the X idle time itself: a video must not reset it.
    option("stop-screensaver", QStringLiteral("no"));
    // A few decoder threads play 1080p in time; mpv's default is one a core.
    option("vd-lavc-threads", QString::number(DecoderThreads));
    option("hwdec", m_settings.hardwareDecoding);
    // The GPU output draws through EGL on X11 and never probes a DRM device.
    option("gpu-context", QStringLiteral("x11egl"));
    option("volume", QString::number(m_volume));
    if (!m_settings.audioDevice.isEmpty())
        option("audio-device", m_settings.audioDevice);
    if (!m_settings.audioOutput.isEmpty())
        option("ao", m_settings.audioOutput);
    if (!m_settings.videoOutput.isEmpty())
        option("vo", m_settings.videoOutput);
    if (m_videoWindow) {
        int64_t wid = static_cast<int64_t>(m_videoWindow);
        mpv_set_option(core, "wid", MPV_FORMAT_INT64, &wid);
    }
    X11ErrorHandlers::install();
    if (mpv_initialize(core) < 0) {
        mpv_terminate_destroy(core);
        return nullptr;
    }
    mpv_observe_property(core, PropDuration, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(core, PropMediaTitle, "media-title", MPV_FORMAT_STRING);
    mpv_observe_property(core, PropAudioOutput, "current-ao", MPV_FORMAT_STRING);
    if (m_videoWindow)
        mpv_observe_property(core, PropVideoShown, "vo-configured", MPV_FORMAT_FLAG);
    mpv_stream_cb_add_ro(core, PcmProtocol, this, &MpvPlayer::openPcm);
    return core;
}

bool MpvPlayer::startCore()
{
    if (m_mpv)
        return true;
    const bool spare = m_spare != nullptr;
    m_mpv = spare ? std::exchange(m_spare, nullptr) : createCore();
    if (!m_mpv)
        return false;
    m_coreHalted = true;
    mpv_set_wakeup_callback(m_mpv, &MpvPlayer::wakeup, this);
    if (spare)
        setVolume(m_volume); // the spare was made with the volume of its day
    if (m_balance != Balance::Both)
        command({"af", "set", filterFor(m_balance).toUtf8()});
    return true;
}

void MpvPlayer::prepareSpare()
{
    if (!m_spare && m_mpv && m_videoShown)
        m_spare = createCore();
}

void MpvPlayer::retireCore()
{
    mpv_handle *core = std::exchange(m_mpv, nullptr);
    mpv_set_wakeup_callback(core, nullptr, nullptr);
    setVideoShown(false);
    joinRetired();
    // Tearing down a video's decoders and output takes the core tens of
    // milliseconds; the next medium opens meanwhile on the spare.
    m_retiring.emplace_back([core] { mpv_terminate_destroy(core); });
    MemoryPolicy::releaseFreedMemorySoon();
}

void MpvPlayer::joinRetired()
{
    for (std::thread &retiring : m_retiring)
        retiring.join();
    m_retiring.clear();
}

void MpvPlayer::endCore()
{
    if (!m_mpv)
        return;
    mpv_handle *core = std::exchange(m_mpv, nullptr);
    // No wakeup may reach this object once the core is being destroyed.
    mpv_set_wakeup_callback(core, nullptr, nullptr);
    mpv_terminate_destroy(core);
    if (m_spare)
        mpv_terminate_destroy(std::exchange(m_spare, nullptr));
    setVideoShown(false);
    MemoryPolicy::releaseFreedMemorySoon();
}

void MpvPlayer::setVideoWindow(WId videoWindow)
{
    m_videoWindow = videoWindow;
    m_activeEntry = -1;
    m_loaded = false;
    endCore();
}

void MpvPlayer::wakeup(void *context)
{
    // Called on one of mpv's threads: only queue the drain. mpv's core
    // thread calls it for the events of a video output it has just set up,
    // and closes that output later on the same thread, so a GL driver the
    // output loaded is held here before it could be unloaded.
    auto *self = static_cast<MpvPlayer *>(context);
    if (self->m_settings.videoUsesGl)
        GraphicsDriverHold::holdLoadedDrivers();
    if (self->m_drainQueued.exchange(true))
        return;
    QMetaObject::invokeMethod(self, [self] { self->drainEvents(); }, Qt::QueuedConnection);
}

int MpvPlayer::openPcm(void *context, char *uri, mpv_stream_cb_info *info)
{
    // On mpv's reading thread: no call into mpv here.
    auto *self = static_cast<MpvPlayer *>(context);
    std::shared_ptr<PcmBuffer> pcm;
    {
        std::lock_guard lock(self->m_pcmMutex);
        if (self->m_pcmAddress == uri)
            pcm = self->m_pcm;
    }
    if (!pcm)
        return MPV_ERROR_LOADING_FAILED;
    info->cookie = new PcmReader{std::move(pcm)};
    info->read_fn = &readPcm;
    info->seek_fn = &seekPcm;
    info->size_fn = &pcmSize;
    info->close_fn = &closePcm;
    info->cancel_fn = &cancelPcm;
    return 0;
}

void MpvPlayer::drainEvents()
{
    m_drainQueued = false;
    while (m_mpv) {
        const mpv_event *event = mpv_wait_event(m_mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
}

void MpvPlayer::handleEvent(const mpv_event &event)
{
    switch (event.event_id) {
    case MPV_EVENT_START_FILE:
        m_startingEntry = static_cast<const mpv_event_start_file *>(event.data)->playlist_entry_id;
        break;
    case MPV_EVENT_FILE_LOADED:
        if (m_activeEntry < 0 || m_startingEntry != m_activeEntry)
            break;
        m_loaded = true;
        readMediumFacts();

        setOpenState(MediaOpen);
        setPlayState(m_pauseWanted ? Paused : Playing);
        break;
    case MPV_EVENT_END_FILE: {
        const auto *end = static_cast<const mpv_event_end_file *>(event.data);
        if (m_activeEntry < 0 || end->playlist_entry_id != m_activeEntry)
            break;
        const bool failed = end->reason == MPV_END_FILE_REASON_ERROR;
        // The core is quitting: the next medium, perhaps started by this
        // very report, needs a new one.
        if (end->reason == MPV_END_FILE_REASON_QUIT)
            endCore();
        endActiveMedium(failed);
        break;
    }
    case MPV_EVENT_SHUTDOWN: {
        const bool waiting = m_activeEntry >= 0;
        endCore();
        if (waiting)
            endActiveMedium(false);
        break;
    }
    case MPV_EVENT_PROPERTY_CHANGE:
        handlePropertyChange(event);
        break;
    default:
        break;
    }
}

void MpvPlayer::endActiveMedium(bool failed)
{
    m_activeEntry = -1;
    m_loaded = false;
    setPlayState(failed ? Ready : Stopped);
}

void MpvPlayer::handlePropertyChange(const mpv_event &event)
{
    const auto *property = static_cast<const mpv_event_property *>(event.data);
    if (event.reply_userdata == PropVideoShown) {
        setVideoShown(property->format == MPV_FORMAT_FLAG && *static_cast<int *>(property->data));
        return;
    }
    if (event.reply_userdata == PropAudioOutput) {
        // Unavailable while no output is open.
        if (property->format == MPV_FORMAT_STRING) {
            const QString output = QString::fromUtf8(*static_cast<char **>(property->data));
            // A player set to play in silence has nothing to report.
            if (m_settings.audioOutput != QLatin1String("null")) {
                const bool present = output != QLatin1String("null");
                SoundLibraryMessages::setDevicePresent(present);
                AudioDeviceWatch::station().outputOpened(present);
            }
        }
        return;
    }
    // Reports of a medium that has ended are not its facts any more.
    if (!m_loaded)
        return;
    switch (event.reply_userdata) {
    case PropDuration:
        updateDuration(property->format == MPV_FORMAT_DOUBLE ? *static_cast<double *>(property->data) : 0);
        break;
    case PropMediaTitle:
        updateMediaName(property->format == MPV_FORMAT_STRING ? QString::fromUtf8(*static_cast<char **>(property->data))
                                                              : QString());
        break;
    default:
        break;
    }
}

void MpvPlayer::readMediumFacts()
{
    // Asked at once: a short medium may end before its observed values arrive.
    double seconds = 0;
    if (mpv_get_property(m_mpv, "duration", MPV_FORMAT_DOUBLE, &seconds) < 0)
        seconds = 0;
    updateDuration(seconds);
    char *title = mpv_get_property_string(m_mpv, "media-title");
    updateMediaName(QString::fromUtf8(title));
    mpv_free(title);
}

void MpvPlayer::updateDuration(double seconds)
{
    if (seconds == m_duration)
        return;
    m_duration = seconds;
    Q_EMIT durationChanged(seconds);
}

void MpvPlayer::updateMediaName(const QString &name)
{
    if (name == m_mediaName)
        return;
    m_mediaName = name;
    Q_EMIT mediaNameChanged(name);
}

bool MpvPlayer::command(std::initializer_list<QByteArray> args)
{
    if (!m_mpv)
        return false;
    std::vector<const char *> argv;
    argv.reserve(args.size() + 1);
    for (const QByteArray &arg : args)
        argv.push_back(arg.constData());
    argv.push_back(nullptr);
    return mpv_command(m_mpv, argv.data()) >= 0;
}

void MpvPlayer::setFlagAsync(const char *name, bool value)
{
    int flag = value ? 1 : 0;
    if (m_mpv)
        mpv_set_property_async(m_mpv, 0, name, MPV_FORMAT_FLAG, &flag);
}

void MpvPlayer::setStringAsync(const char *name, const QByteArray &value)
{
    const char *text = value.constData();
    if (m_mpv)
        mpv_set_property_async(m_mpv, 0, name, MPV_FORMAT_STRING, &text);
}

void MpvPlayer::dropCurrentMedium()
{
    {
        // A sound that is done with is not kept for a reopening.
        std::lock_guard lock(m_pcmMutex);
        m_pcm.reset();
    }
    ++m_generation;
    m_activeEntry = -1;
    m_loaded = false;
    m_pauseWanted = false;
}

void MpvPlayer::stopCore()
{
    dropCurrentMedium();
    haltCore();
}

void MpvPlayer::haltCore()
{
    // A second stop would only wait for the core to finish tearing down what
    // the first one stopped.
    if (!m_coreHalted && command({"stop"}))
        m_coreHalted = true;
}

void MpvPlayer::load(std::shared_ptr<PcmBuffer> pcm)
{
    dropCurrentMedium();
    const int generation = m_generation;
    setPlayState(Transitioning);
    setOpenState(MediaOpening);
    if (pcm) {
        std::lock_guard lock(m_pcmMutex);
        m_pcmAddress = m_url.toLatin1();
        m_pcm = std::move(pcm);
    }
    const bool playable = m_pcmRate > 0 ? m_pcm != nullptr : isPlayableEntry(m_url);
    // A video's core is not waited for: the spare takes the next medium.
    if (playable && m_spare && m_videoShown)
        retireCore();
    if (!playable || !startCore()) {
        haltCore(); // nothing replaces what the core still plays
        // Fails later, as an address mpv could not open would.
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_generation)
                setPlayState(Ready);
        });
        return;
    }
    setFlagAsync("pause", false);
    // The raw sound's format is set on the player, not given with the load:
    // mpv 0.35 keeps a copy of a load's own options for good.
    setStringAsync("demuxer", m_pcmRate > 0 ? "rawaudio" : "");
    setStringAsync("force-media-title", m_pcmRate > 0 ? m_pcmTitle.toUtf8() : QByteArray());
    if (m_pcmRate > 0) {
        setStringAsync("demuxer-rawaudio-format", "s16le");
        setStringAsync("demuxer-rawaudio-channels", "1");
        setStringAsync("demuxer-rawaudio-rate", QByteArray::number(m_pcmRate));
    }
    // Waited for: the core has then taken every request made before it, and
    // what the caller starts next comes after this medium.
    const QByteArray path = m_url.toUtf8();
    const char *argv[] = {"loadfile", path.constData(), "replace", nullptr};
    mpv_node result;
    m_coreHalted = false;
    if (mpv_command_ret(m_mpv, argv, &result) < 0) {
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_generation)
                setPlayState(Ready);
        });
        return;
    }
    if (result.format == MPV_FORMAT_NODE_MAP) {
        for (int i = 0; i < result.u.list->num; ++i) {
            if (qstrcmp(result.u.list->keys[i], "playlist_entry_id") == 0
                && result.u.list->values[i].format == MPV_FORMAT_INT64)
                m_activeEntry = result.u.list->values[i].u.int64;
        }
    }
    mpv_free_node_contents(&result);
}

void MpvPlayer::playPcm(std::shared_ptr<PcmBuffer> pcm, int sampleRate, const QString &title)
{
    m_url = QStringLiteral("%1://%2").arg(QLatin1String(PcmProtocol)).arg(++m_pcmCount);
    m_pcmRate = sampleRate;
    m_pcmTitle = title;
    load(std::move(pcm));
}

void MpvPlayer::setUrl(const QString &url)
{
    m_url = url;
    m_pcmRate = 0;
    if (!url.isEmpty()) {
        load();
        return;
    }
    // Closing the medium is not the end of an item: it never reports Stopped.
    stopCore();
    setOpenState(OpenUndefined);
    setPlayState(Undefined);
}

void MpvPlayer::play()
{
    if (m_url.isEmpty())
        return;
    if (m_playState == Paused) {
        m_pauseWanted = false;
        setFlagAsync("pause", false);
        setPlayState(Playing);
        return;
    }
    if (m_playState == Playing || m_playState == Transitioning)
        return;
    load();
}

void MpvPlayer::pause()
{
    if (m_playState != Playing && m_playState != Transitioning)
        return;
    m_pauseWanted = true;
    setFlagAsync("pause", true);
    if (m_playState == Playing)
        setPlayState(Paused);
}

void MpvPlayer::stop()
{
    const int before = m_playState;
    stopCore();
    // A medium that never opened (ready) has not played: stopping it is no
    // end of an item, so the list does not move on.
    if (before == Playing || before == Paused || before == Transitioning)
        setPlayState(Stopped);
}

double MpvPlayer::currentPosition() const
{
    double seconds = 0;
    if (!m_mpv || !m_loaded || mpv_get_property(m_mpv, "time-pos", MPV_FORMAT_DOUBLE, &seconds) < 0)
        return 0;
    return seconds;
}

void MpvPlayer::setCurrentPosition(double seconds)
{
    if (!m_loaded)
        return;
    command({"seek", QByteArray::number(seconds < 0 ? 0 : seconds, 'f', 3), "absolute"});
}

void MpvPlayer::setVolume(int volume)
{
    m_volume = qBound(0, volume, 100);
    double value = m_volume;
    if (m_mpv)
        mpv_set_property_async(m_mpv, 0, "volume", MPV_FORMAT_DOUBLE, &value);
}

void MpvPlayer::setBalance(Balance balance)
{
    m_balance = balance;
    if (startCore())
        command({"af", "set", filterFor(balance).toUtf8()});
}

QString MpvPlayer::audioFilters() const
{
    if (!m_mpv)
        return QString();
    char *text = mpv_get_property_string(m_mpv, "af");
    const QString result = QString::fromUtf8(text);
    mpv_free(text);
    return result;
}

qint64 MpvPlayer::droppedFrames() const
{
    qint64 total = 0;
    for (const char *name : {"frame-drop-count", "decoder-frame-drop-count"}) {
        int64_t count = 0;
        if (m_mpv && mpv_get_property(m_mpv, name, MPV_FORMAT_INT64, &count) >= 0)
            total += count;
    }
    return total;
}

void MpvPlayer::setPlayState(int state)
{
    if (state == m_playState)
        return;
    m_playState = state;
    // What the medium's decoders and buffers took is free now.
    if (state == Stopped || state == Ready)
        MemoryPolicy::releaseFreedMemorySoon();
    Q_EMIT playStateChanged(state);
}

void MpvPlayer::setVideoShown(bool shown)
{
    if (shown == m_videoShown)
        return;
    m_videoShown = shown;
    if (shown) {
        ScreenSaverSuspension::videoShown();
        // Made once the video plays, so the next medium need not wait for
        // this core to tear the video down.
        QTimer::singleShot(0, this, &MpvPlayer::prepareSpare);
    } else {
        ScreenSaverSuspension::videoHidden();
    }
}

void MpvPlayer::setOpenState(int state)
{
    if (state == m_openState)
        return;
    m_openState = state;
    Q_EMIT openStateChanged(state);
}
