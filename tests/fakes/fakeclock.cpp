/*
 * Ties the installed clock to the fake's lifetime; the destructor installs null so that no pointer
 * to a dead object remains.
 */
#include "fakes/fakeclock.h"

FakeClock::FakeClock(const QDateTime &start)
    : m_now(start)
{
    installClock(this);
}

FakeClock::~FakeClock()
{
    installClock(nullptr);
}
