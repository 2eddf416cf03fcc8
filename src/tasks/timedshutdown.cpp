#include "tasks/timedshutdown.h"

#include "platform/dialogservice.h"
#include "platform/shutdownservice.h"

void TimedShutdown::runclscpt()
{
    m_service.scheduleShutdown();
    const int answer = dialogs().askYesNo(QStringLiteral("“是”表示要关机，“否”表示不要关机"), QStringLiteral("关机提示"));
    if (answer != DialogService::Yes)
        m_service.cancelShutdown();
}
