/*
 * Chains single shots, each armed from the station's clock.
 */
#include "platform/secondtimer.h"

#include "platform/clock.h"

SecondTimer::SecondTimer(const QString &name, QObject *parent)
    : QObject(parent)
{
    setObjectName(name);
    m_shot.setSingleShot(true);
    m_shot.setTimerType(Qt::PreciseTimer);
    connect(&m_shot, &QTimer::timeout, this, &SecondTimer::fire);
}

void SecondTimer::start()
{
    if (m_active)
        return;
    m_active = true;
    arm();
}

void SecondTimer::stop()
{
    m_active = false;
    m_shot.stop();
}

void SecondTimer::fire()
{
    if (!m_active)
        return;
    // Armed before the signal, so a handler's running time does not delay the next shot, and a
    // handler may call stop().
    arm();
    Q_EMIT timeout();
}

void SecondTimer::arm()
{
    // At 250 ms into a second this waits 752 ms.
    m_shot.start(msToNextSecond(appClock().now().time().msec()));
}
