/*
 * Launches the configured program without waiting for it, so success means that it started, not
 * what it then did.
 */
#include "platform/shutdownservice.h"

#include <QProcess>

bool ProcessShutdownService::scheduleShutdown()
{
    return QProcess::startDetached(m_command.program, m_command.scheduleArguments);
}

void ProcessShutdownService::cancelShutdown()
{
    QProcess::startDetached(m_command.program, m_command.cancelArguments);
}
