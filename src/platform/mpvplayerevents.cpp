// mpv's events, drained on the player's thread: they become the play and
// open states, the medium's facts, and the message log's lines.
#include "platform/mpvplayer.h"

#include "platform/audiodevicewatch.h"
#include "platform/graphicsdriverhold.h"
#include "platform/mpvreports.h"
#include "platform/screensaversuspension.h"
#include "platform/soundlibrarymessages.h"

#include <QMetaObject>
#include <QTimer>

#include <utility>

#include <mpv/client.h>

void MpvPlayer::wakeup(void *context)
{
    // Called on one of mpv's threads: only queue the drain.
    auto *self = static_cast<MpvPlayer *>(context);
    if (self->m_drainQueued.exchange(true))
        return;
    QMetaObject::invokeMethod(
        self, [self] { self->drainEvents(); }, Qt::QueuedConnection);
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
    case MPV_EVENT_END_FILE: handleEndOfFile(*static_cast<const mpv_event_end_file *>(event.data)); break;
    case MPV_EVENT_SHUTDOWN: {
        const bool waiting = m_activeEntry >= 0;
        endCore();
        if (waiting)
            endActiveMedium(false);
        break;
    }
    case MPV_EVENT_PROPERTY_CHANGE: handlePropertyChange(event); break;
    case MPV_EVENT_SET_PROPERTY_REPLY:
        // The name is a literal (see setPropertyAsync), so its address is the reply's userdata.
        if (event.error < 0)
            MpvReports::settingRefused(reinterpret_cast<const char *>(event.reply_userdata), event.error);
        break;
    case MPV_EVENT_LOG_MESSAGE: MpvReports::logMessage(*static_cast<const mpv_event_log_message *>(event.data)); break;
    default: break;
    }
}

void MpvPlayer::handleEndOfFile(const mpv_event_end_file &end)
{
    if (m_activeEntry < 0 || end.playlist_entry_id != m_activeEntry)
        return;
    const bool failed = end.reason == MPV_END_FILE_REASON_ERROR;
    if (failed && !std::exchange(m_failureLogged, true))
        MpvReports::mediumFailed(m_pcmRate > 0 ? m_pcmTitle : m_url, end.error);
    // The core is quitting: the next medium, perhaps started by this very
    // report, needs a new one.
    if (end.reason == MPV_END_FILE_REASON_QUIT)
        endCore();
    endActiveMedium(failed);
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
    default: break;
    }
}

void MpvPlayer::setVideoShown(bool shown)
{
    if (shown == m_videoShown)
        return;
    m_videoShown = shown;
    if (shown) {
        // The output that has just come up loaded its GL driver: held now,
        // it stays loaded past this output's end (a scan at each event of
        // the core would find the same drivers again).
        if (m_settings.videoUsesGl)
            GraphicsDriverHold::holdLoadedDrivers();
        ScreenSaverSuspension::videoShown();
        // Made once the video plays, so the next medium need not wait for
        // this core to tear the video down.
        QTimer::singleShot(0, this, &MpvPlayer::prepareSpare);
    } else {
        ScreenSaverSuspension::videoHidden();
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
