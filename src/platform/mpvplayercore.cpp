// Making and ending mpv's cores: the options every core takes, the spare
// kept beside a video's core, and the cores torn down on threads of their own.
#include "platform/mpvplayer.h"

#include "platform/memorypolicy.h"
#include "platform/mpvreports.h"
#include "platform/videooutput.h"
#include "platform/x11errorhandlers.h"

#include <mpv/client.h>
#include <mpv/stream_cb.h>

#include <utility>

namespace {
constexpr int DecoderThreads = 4;

// Sets one option of a core not yet initialized; a refusal is reported.
void setOption(mpv_handle *core, const char *name, const QString &value)
{
    const int error = mpv_set_option_string(core, name, value.toUtf8().constData());
    if (error < 0)
        MpvReports::settingRefused(name, error);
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

mpv_handle *MpvPlayer::createCore()
{
    mpv_handle *core = mpv_create();
    if (!core)
        return nullptr;
    setOption(core, "config", QStringLiteral("no"));
    setOption(core, "load-scripts", QStringLiteral("no"));
    setOption(core, "ytdl", QStringLiteral("no"));
    setOption(core, "osc", QStringLiteral("no"));
    // The built-in helper scripts are of no use to the station.
    setOption(core, "load-stats-overlay", QStringLiteral("no"));
    setOption(core, "load-osd-console", QStringLiteral("no"));
    setOption(core, "load-auto-profiles", QStringLiteral("no"));
    setOption(core, "input-default-bindings", QStringLiteral("no"));
    setOption(core, "input-vo-keyboard", QStringLiteral("no"));
    setOption(core, "input-cursor", QStringLiteral("no"));
    setOption(core, "terminal", QStringLiteral("no"));
    setOption(core, "idle", QStringLiteral("yes"));
    setOption(core, "keep-open", QStringLiteral("no"));
    setOption(core, "audio-display", QStringLiteral("no"));
    setOption(core, "audio-fallback-to-null", QStringLiteral("yes"));
    // The station watches the X idle time itself: a video must not reset it.
    setOption(core, "stop-screensaver", QStringLiteral("no"));
    // A few decoder threads play 1080p in time; mpv's default is one a core.
    setOption(core, "vd-lavc-threads", QString::number(DecoderThreads));
    setOption(core, "hwdec", m_settings.hardwareDecoding);
    // The GPU output draws through EGL on X11 and never probes a DRM device.
    setOption(core, "gpu-context", QStringLiteral("x11egl"));
    setOption(core, "volume", QString::number(m_volume));
    if (!m_settings.audioDevice.isEmpty())
        setOption(core, "audio-device", m_settings.audioDevice);
    if (!m_settings.audioOutput.isEmpty())
        setOption(core, "ao", m_settings.audioOutput);
    if (!m_settings.videoOutput.isEmpty())
        setOption(core, "vo", m_settings.videoOutput);
    if (m_videoWindow) {
        int64_t wid = static_cast<int64_t>(m_videoWindow);
        if (const int error = mpv_set_option(core, "wid", MPV_FORMAT_INT64, &wid); error < 0)
            MpvReports::settingRefused("wid", error);
    }
    X11ErrorHandlers::install();
    if (const int error = mpv_initialize(core); error < 0) {
        MpvReports::settingRefused("initialize", error);
        mpv_terminate_destroy(core);
        return nullptr;
    }
    // mpv's own warnings and errors arrive as events, for the message log.
    if (const int error = mpv_request_log_messages(core, "warn"); error < 0)
        MpvReports::settingRefused("request-log-messages", error);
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
        setBalanceFilter();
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

QByteArray MpvPlayer::balanceFilter(Balance balance)
{
    // The source is made stereo first, so a mono file is silenced on one side too.
    switch (balance) {
    case Balance::LeftOnly:
        return QByteArrayLiteral("@balance:lavfi=[aformat=channel_layouts=stereo,pan=stereo|c0=c0|c1=0*c1]");
    case Balance::RightOnly:
        return QByteArrayLiteral("@balance:lavfi=[aformat=channel_layouts=stereo,pan=stereo|c0=0*c0|c1=c1]");
    case Balance::Both: break;
    }
    return QByteArray();
}
