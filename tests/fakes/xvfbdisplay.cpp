/*
 * Starts Xvfb as a child process, learns its display number over a pipe, and only then sets the
 * environment that Qt reads when the application is constructed. A failure at any step leaves
 * m_display at -1, by which started() tells the test to skip. The process id is kept apart from
 * the display number, so a server that never reported is still stopped by the destructor.
 */
#include "fakes/xvfbdisplay.h"

#include <QByteArray>
#include <QStandardPaths>

#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

XvfbDisplay::XvfbDisplay(const QString &screenSize)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty())
        return;
    int fds[2];
    if (pipe(fds) != 0)
        return;
    const QByteArray path = program.toLocal8Bit();
    const QByteArray fd = QByteArray::number(fds[1]);
    const QByteArray size = screenSize.toLocal8Bit();
    char *argv[] = {
        const_cast<char *>(path.constData()), const_cast<char *>("-displayfd"), const_cast<char *>(fd.constData()),
        const_cast<char *>("-screen"),        const_cast<char *>("0"),          const_cast<char *>(size.constData()),
        const_cast<char *>("-nolisten"),      const_cast<char *>("tcp"),        nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const int spawned = posix_spawn(&m_pid, path.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must go before the reading starts: with it open, the pipe would never
    // report its end if Xvfb died early, and the loop would sit out its timeout.
    close(fds[1]);
    if (spawned != 0) {
        // posix_spawn leaves the id unspecified on failure, and the destructor signals any id
        // above 0.
        m_pid = -1;
        close(fds[0]);
        return;
    }
    // Xvfb writes its display number once it accepts clients.
    QByteArray number;
    pollfd waitFor{fds[0], POLLIN, 0};
    // The 10 seconds apply to each wait for a byte, not to the whole number.
    while (poll(&waitFor, 1, 10000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n')
            break;
        number.append(c);
    }
    close(fds[0]);
    bool ok = false;
    const int display = number.toInt(&ok);
    if (!ok)
        return;
    m_display = display;
    qputenv("DISPLAY", displayName().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

XvfbDisplay::~XvfbDisplay()
{
    // kill() with -1 would signal every process the user may signal.
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    int status = 0;
    // Reaps the child, so no zombie is left and the server is gone when the destructor returns.
    waitpid(m_pid, &status, 0);
}
