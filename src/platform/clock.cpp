/*
 * Keeps one process-wide clock pointer, through which the time stamp is read too.
 */
#include "platform/clock.h"

namespace {
SystemClock systemClock;
Clock *currentClock = &systemClock;
} // namespace

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

Clock &appClock()
{
    return *currentClock;
}

void installClock(Clock *clock)
{
    // Null restores the system clock, so the pointer is never null.
    currentClock = clock ? clock : &systemClock;
}

QString nowStampText()
{
    return appClock().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
