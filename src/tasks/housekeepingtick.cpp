#include "tasks/housekeepingtick.h"

#include "tasks/timeofday.h"

HousekeepingActions HousekeepingTick::tick(const HousekeepingInput &input)
{
    HousekeepingActions actions;
    actions.runShutdown = shutdownDue(input, actions);
    planAnnouncement(input, actions);

    for (const QString &panel : input.panels)
        actions.footLabels.append(panel.left(FootLabelLength));
    actions.dateText = input.now.date().toString(QStringLiteral("yyyy-MM-dd"));
    actions.timeText = input.now.time().toString(QStringLiteral("HH:mm:ss"));

    // The start-up has just loaded the day it starts on; only a later date renews.
    if (!m_renewedFor.isValid())
        m_renewedFor = input.now.date();
    else if (input.now.date() != m_renewedFor) {
        m_renewedFor = input.now.date();
        actions.renewDay = true;
    }
    return actions;
}

bool HousekeepingTick::shutdownDue(const HousekeepingInput &input, HousekeepingActions &actions)
{
    using Kind = HandledSeconds::Step::Kind;
    const HandledSeconds::Step step = m_seconds.advance(input.now);
    if (!input.closeComputerOn || !input.closeTime.isValid())
        return false;
    const QTime target(input.closeTime.hour(), input.closeTime.minute(), input.closeTime.second());
    switch (step.kind) {
    case Kind::InOrder:
        for (QDateTime second = step.first; second <= step.now; second = second.addSecs(1))
            if (second.time() == target)
                return true;
        return false;
    case Kind::Reset: return step.now.time() == target;
    case Kind::Gap: {
        if (step.now.time() == target)
            return true;
        // The passed seconds are first .. now-1.
        const qint64 k = TimeOfDay::forwardDistance(TimeOfDay::ofTime(step.first.time()), TimeOfDay::ofTime(target));
        if (step.seconds <= TimeOfDay::SecondsPerDay && k > step.seconds - 2)
            return false;
        const QDateTime passed = step.first.addSecs(k);
        if (step.daylightSaving && !HandledSeconds::occurs(passed)) {
            actions.logLine = QStringLiteral("夏令时：今天没有 %1，定时关机在 %2 进行")
                                  .arg(target.toString(QStringLiteral("HH:mm:ss")),
                                       step.now.time().toString(QStringLiteral("HH:mm:ss")));
            return true;
        }
        actions.logLine = QStringLiteral("时钟从 %1 跳到 %2，其间 %3 的定时关机不补做")
                              .arg(step.first.addSecs(-1).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                   step.now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                   target.toString(QStringLiteral("HH:mm:ss")));
        return false;
    }
    case Kind::Nothing:
    case Kind::Behind: break;
    }
    return false;
}

void HousekeepingTick::planAnnouncement(const HousekeepingInput &input, HousekeepingActions &actions)
{
    const QTime now = input.now.time();
    const QTime nowSecond(now.hour(), now.minute(), now.second());
    const bool inWorkPeriod = input.workTimeOn && input.workStart < nowSecond && nowSecond < input.workEnd;
    const bool announcedThisHour = m_chimeDate == input.now.date() && m_chimeHour == now.hour();
    if (!input.alarmTellOn || !input.speechIdle || !input.taskClockRunning || !inWorkPeriod || now.minute() >= 3 ||
        announcedThisHour || now.hour() == 0)
        return;
    if (m_tonePending) {
        actions.playTone = true;
        m_tonePending = false;
    }
    if (now.second() > 2) {
        m_tonePending = true;
        m_chimeDate = input.now.date();
        m_chimeHour = now.hour();
        actions.announcement = hourAnnouncementText(now.hour());
    }
}

QString hourAnnouncementText(int hour)
{
    return QStringLiteral("现在是北京时间,") + QString::number(hour) + QStringLiteral(":00整");
}
