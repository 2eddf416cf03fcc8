/*
 * Carries a process signal into the Qt event loop over a socket pair: the handler writes a byte to
 * one end, and a notifier on the other wakes notifier_activated(), which empties it and emits
 * terminationRequested(). The pair is global because a signal handler receives no object.
 */
#include "platform/terminationwatcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};
const int watchedSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler may only do what is safe in a signal: one write.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}
} // namespace

TerminationWatcher::TerminationWatcher(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    ::fcntl(signalPipe[0], F_SETFL, O_NONBLOCK);
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationWatcher::notifier_activated);

    // Installed last, once the pair and its notifier exist for the handler's byte.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : watchedSignals)
        ::sigaction(sig, &action, nullptr);
}

TerminationWatcher::~TerminationWatcher()
{
    // Default handling returns before the sockets close, so a later signal does not write to a
    // closed descriptor.
    for (const int sig : watchedSignals)
        ::signal(sig, SIG_DFL);
    if (signalPipe[0] >= 0) {
        ::close(signalPipe[0]);
        ::close(signalPipe[1]);
        signalPipe[0] = signalPipe[1] = -1;
    }
}

void TerminationWatcher::notifier_activated()
{
    char buffer[16];
    // The socket is non-blocking, so read() fails once it is empty instead of stalling the loop.
    // Signals that piled up are answered by one emit.
    while (::read(signalPipe[1], buffer, sizeof buffer) > 0) {
    }
    Q_EMIT terminationRequested();
}
