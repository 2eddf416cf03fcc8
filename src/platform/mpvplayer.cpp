// The player's commands: opening a medium, play, pause, stop, seeking, volume
// and balance, and the play and open states they set at once.
#include "platform/mpvplayer.h"

#include "platform/mediaurl.h"
#include "platform/memorypolicy.h"
#include "platform/mpvreports.h"
#include "platform/pcmbuffer.h"

#include <QTimer>

#include <mpv/client.h>

#include <atomic>
#include <vector>

namespace {
// Players in existence: the leak sanitizer cannot see a leaked one, since
// mpv's threads keep a pointer to it.
std::atomic<int> livePlayers{0};
} // namespace

MpvPlayer::MpvPlayer(WId videoWindow, const MpvSettings &settings, QObject *parent)
    : MediaPlayer(parent),
      m_settings(settings),
      m_videoWindow(videoWindow)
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

void MpvPlayer::setVideoWindow(WId videoWindow)
{
    m_videoWindow = videoWindow;
    m_activeEntry = -1;
    m_loaded = false;
    endCore();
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

void MpvPlayer::setPropertyAsync(const char *name, int format, void *value)
{
    if (!m_mpv)
        return;
    // mpv's reply names the property by the literal's address; a refusal is
    // reported when it arrives.
    const int error = mpv_set_property_async(m_mpv, reinterpret_cast<uint64_t>(name), name, mpv_format(format), value);
    if (error < 0)
        MpvReports::settingRefused(name, error);
}

void MpvPlayer::setFlagAsync(const char *name, bool value)
{
    int flag = value ? 1 : 0;
    setPropertyAsync(name, MPV_FORMAT_FLAG, &flag);
}

void MpvPlayer::setStringAsync(const char *name, const QByteArray &value)
{
    const char *text = value.constData();
    setPropertyAsync(name, MPV_FORMAT_STRING, &text);
}

void MpvPlayer::setBalanceFilter()
{
    const QByteArray filter = balanceFilter(m_balance);
    const char *argv[] = {"af", "set", filter.constData(), nullptr};
    if (const int error = mpv_command(m_mpv, argv); error < 0)
        MpvReports::settingRefused("af", error);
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
            if (qstrcmp(result.u.list->keys[i], "playlist_entry_id") == 0 &&
                result.u.list->values[i].format == MPV_FORMAT_INT64)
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
    m_failureLogged = false;
    load(std::move(pcm));
}

void MpvPlayer::setUrl(const QString &url)
{
    m_url = url;
    m_pcmRate = 0;
    m_failureLogged = false;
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
    setPropertyAsync("volume", MPV_FORMAT_DOUBLE, &value);
}

void MpvPlayer::setBalance(Balance balance)
{
    m_balance = balance;
    if (startCore())
        setBalanceFilter();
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

void MpvPlayer::setOpenState(int state)
{
    if (state == m_openState)
        return;
    m_openState = state;
    Q_EMIT openStateChanged(state);
}
