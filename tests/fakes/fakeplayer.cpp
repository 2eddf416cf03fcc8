/*
 * Records each command as text and keeps its value for the getters, without making a sound. Play
 * state changes, whether from a command or from the test, go through drivePlayState, so they are
 * signalled in the same way.
 */
#include "fakes/fakeplayer.h"

void FakePlayer::setUrl(const QString &url)
{
    m_url = url;
    urls.append(url);
    calls.append(QStringLiteral("url:") + url);
}

void FakePlayer::playPcm(std::shared_ptr<PcmBuffer> sound, int sampleRate, const QString &title)
{
    pcm = std::move(sound);
    m_mediaName = title;
    // The address getter then gives the same text as the record, such as "pcm:22050" for a rate of
    // 22050.
    m_url = QStringLiteral("pcm:") + QString::number(sampleRate);
    urls.append(m_url);
    calls.append(m_url);
}

void FakePlayer::play()
{
    calls.append(QStringLiteral("play"));
    // From any other state play is only recorded, and the test must drive the state to Playing
    // itself.
    if (m_playState == Paused)
        drivePlayState(Playing);
}

void FakePlayer::pause()
{
    calls.append(QStringLiteral("pause"));
    if (m_playState == Playing)
        drivePlayState(Paused);
}

void FakePlayer::stop()
{
    calls.append(QStringLiteral("stop"));
    // A second stop in a row is recorded but emits no signal, as the state is already Stopped.
    if (m_playState == Playing || m_playState == Paused || m_playState == Transitioning)
        drivePlayState(Stopped);
}

void FakePlayer::setCurrentPosition(double seconds)
{
    m_position = seconds;
    calls.append(QStringLiteral("seek:") + QString::number(seconds));
}

void FakePlayer::setVolume(int volume)
{
    // The limited value is what gets recorded: a request for 130 appears as "volume:100".
    m_volume = qBound(0, volume, 100);
    calls.append(QStringLiteral("volume:") + QString::number(m_volume));
}

void FakePlayer::setBalance(Balance balance)
{
    m_balance = balance;
    calls.append(QStringLiteral("balance:") + QString::number(static_cast<int>(balance)));
}

void FakePlayer::drivePlayState(int state)
{
    // Stored before the signal, so a slot that asks playState() already sees the new state.
    m_playState = state;
    Q_EMIT playStateChanged(state);
}

void FakePlayer::driveOpenState(int state)
{
    m_openState = state;
    Q_EMIT openStateChanged(state);
}

QStringList FakePlayer::takeCalls()
{
    QStringList taken;
    taken.swap(calls);
    return taken;
}
