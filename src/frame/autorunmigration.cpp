#include "frame/autorunmigration.h"

#include "frame/autorunentry.h"
#include "platform/clock.h"
#include "platform/dialogservice.h"

void migrateOldAutoRun(AutoRunEntry &entry, DialogService &boxes, const std::function<void(const QString &)> &log)
{
    if (entry.oldAutoRunValueGet().isEmpty())
        return;
    const int answer = boxes.askYesNo(QStringLiteral("发现旧自动启动路径，是否更新为") + entry.programPath(),
                                      QStringLiteral("自动启动路径提示"));
    if (answer != DialogService::Yes)
        return;
    // The new entry first: a failed write must not leave the station without any entry.
    const bool done = entry.autoRunSet(true, false) && entry.autoRunSet(true, true);
    const QString stamp = QLatin1Char('[') + nowStampText() + QLatin1Char(']');
    log(stamp + (done ? QStringLiteral("自动启动路径已更新") : QStringLiteral("自动启动路径更新失败")));
}
