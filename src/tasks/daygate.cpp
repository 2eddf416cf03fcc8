#include "tasks/daygate.h"

#include "tasks/timeofday.h"

#include <algorithm>

namespace DayGate {

std::optional<DayStopCause> stopCause(const QDateTime &now, const DayGateSettings &settings)
{
    const QDate today = now.date();
    // Qt numbers weekdays from Monday as 1 to Sunday as 7, so the list starts with Monday at index
    // 0.
    if (settings.noPlayWeekdays.at(size_t(today.dayOfWeek() - 1)))
        return DayStopCause::NoPlayWeekday;
    // The dates are compared as text, so an entry must be written like "2024-05-01", zeros
    // included.
    if (settings.noPlayDates.contains(today.toString(QStringLiteral("yyyy-MM-dd"))))
        return DayStopCause::NoPlayDate;
    if (settings.period.isOver(TimeOfDay::ofTime(now.time())))
        return DayStopCause::WorkingPeriodOver;
    return std::nullopt;
}

bool isWorkTime(const QDateTime &now, const DayGateSettings &settings)
{
    return !stopCause(now, settings) && settings.period.contains(TimeOfDay::ofTime(now.time()));
}

DayGateDecision decide(const QDateTime &now, const DayGateSettings &settings)
{
    DayGateDecision d;
    d.stop = stopCause(now, settings);
    if (!d.stop) {
        // A negative delay counts as none: -5 gives 0, while 3 gives 3000.
        d.startDelayMs = std::max(0, settings.startDelaySeconds) * 1000;
        d.pausePictureShow = !pictureShowDue(settings, TimeOfDay::ofTime(now.time()), true);
        return d;
    }
    // Shutting down on a stopped day goes before the timed shutdown, which only shows its time on
    // the panel.
    if (settings.shutdownOnStoppedDay) {
        d.shutdownPanel = QStringLiteral("正关机倒计时");
        d.startShutdown = true;
    } else if (settings.timedShutdown) {
        d.shutdownPanel = QStringLiteral("关机 ") + settings.shutdownTime.toString(QStringLiteral("HH:mm"));
    }
    return d;
}

bool pictureShowDue(const DayGateSettings &settings, int second, bool endsIncluded)
{
    if (!settings.pictureShow)
        return false;
    return endsIncluded ? settings.period.contains(second) : settings.period.containsStrictly(second);
}

bool pictureShowAfterStartDelay(const QDateTime &now, const DayGateSettings &settings, bool taskRunning)
{
    return !taskRunning && pictureShowDue(settings, TimeOfDay::ofTime(now.time()), false);
}

QString stopText(DayStopCause cause)
{
    switch (cause) {
    case DayStopCause::NoPlayWeekday: return QStringLiteral("今天是停播的星期，停止播放");
    case DayStopCause::NoPlayDate: return QStringLiteral("今天是停播日期，停止播放");
    case DayStopCause::WorkingPeriodOver: break;
    }
    return QStringLiteral("工作时段已结束，停止播放");
}

} // namespace DayGate
