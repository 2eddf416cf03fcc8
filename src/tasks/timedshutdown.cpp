/*
 * Starts the countdown before asking, so the shutdown goes ahead while the question stands
 * unanswered; any answer other than Yes cancels it.
 */
#include "tasks/timedshutdown.h"

#include "platform/dialogservice.h"
#include "platform/shutdownservice.h"
#include "store/messagelog.h"

void TimedShutdown::runclscpt()
{
    if (!m_service.scheduleShutdown()) {
        logLine(QStringLiteral("定时关机无法执行：关机命令不能启动"));
        return;
    }
    const int answer =
        dialogs().askYesNo(QStringLiteral("“是”表示要关机，“否”表示不要关机"), QStringLiteral("关机提示"));
    if (answer != DialogService::Yes)
        m_service.cancelShutdown();
}
