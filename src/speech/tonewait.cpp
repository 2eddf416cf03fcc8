#include "speech/tonewait.h"

#include "platform/mediaplayer.h"
#include "platform/monotonicclock.h"

ToneWait::ToneWait(MediaPlayer &player, MonotonicClock &clock, QObject *parent)
    : QObject(parent),
      m_player(player),
      m_clock(clock)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ToneWait::checkDeadline);
}

void ToneWait::start(const QString &tonePath, int volume)
{
    stopWaiting();
    m_player.setVolume(volume);
    m_player.setUrl(tonePath);
    // Watched from after the load on, so nothing the old medium reports
    // while it closes counts as the tone's end.
    m_stateConnection = connect(&m_player, &MediaPlayer::playStateChanged, this, &ToneWait::playStateChanged);
    m_waiting = true;
    // A tone refused at once ends the wait as soon as the caller is back.
    const qint64 wait = m_player.playState() == MediaPlayer::Ready ? 0 : limitMs;
    m_deadlineMs = m_clock.elapsedMs() + wait;
    m_timer.start(int(wait));
}

void ToneWait::cancel()
{
    stopWaiting();
}

void ToneWait::checkDeadline()
{
    if (!m_waiting)
        return;
    const qint64 left = m_deadlineMs - m_clock.elapsedMs();
    if (left > 0) {
        m_timer.start(int(left));
        return;
    }
    stopWaiting();
    Q_EMIT finished();
}

void ToneWait::playStateChanged(int state)
{
    // Loading (transitioning), playing and a pause keep the tone on.
    if (state == MediaPlayer::Transitioning || state == MediaPlayer::Playing || state == MediaPlayer::Paused)
        return;
    stopWaiting();
    Q_EMIT finished();
}

void ToneWait::stopWaiting()
{
    m_waiting = false;
    m_timer.stop();
    disconnect(m_stateConnection);
}
