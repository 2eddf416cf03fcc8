#include "tasks/housekeepingtick.h"

HousekeepingActions HousekeepingTick::tick(const HousekeepingInput &input)
{
    HousekeepingActions actions;
    actions.runShutdown = shutdownDue(input);
    if (m_seconds.jumped())
        actions.logLine = QStringLiteral("时钟跳变至 ") + input.now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                          + QStringLiteral("，其间的定时关机不补做");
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

bool HousekeepingTick::shutdownDue(const HousekeepingInput &input)
{
    const QList<QDateTime> seconds = m_seconds.advance(input.now);
    if (!input.closeComputerOn || !input.closeTime.isValid())
        return false;
    const QTime target(input.closeTime.hour(), input.closeTime.minute(), input.closeTime.second());
    for (const QDateTime &second : seconds) {
        if (second.time() == target)
            return true;
    }
    return false;
}

void HousekeepingTick::planAnnouncement(const HousekeepingInput &input, HousekeepingActions &actions)
{
    const QTime now = input.now.time();
    const QTime nowSecond(now.hour(), now.minute(), now.second());
    const bool inWorkPeriod = input.workTimeOn && input.workStart < nowSecond && nowSecond < input.workEnd;
    const bool announcedThisHour = m_chimeDate == input.now.date() && m_chimeHour == now.hour();
    if (!input.alarmTellOn || !input.speechIdle || !input.taskClockRunning || !inWorkPeriod || now.minute() >= 3
        || announcedThisHour || now.hour() == 0)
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
