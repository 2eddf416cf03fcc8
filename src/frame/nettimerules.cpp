/*
 * Decides whether a server's time may set the station's clock and words the outcome. The functions
 * keep no state: the caller passes in the reply, the station's clock and the build instant.
 * Accepting and confirming are separate questions, so a reply that judge accepts can still need a
 * second server.
 */
#include "frame/nettimerules.h"

namespace NetTimeRules {

// The build check compares instants, while the log checks compare local date and hour as text or
// number. A clock at 09:59 against a reply of 10:00 therefore logs a line, but 10:01 against 10:58
// logs none. Across midnight both lines can appear.
Verdict judge(const QDateTime &replyUtc, const QDateTime &now, const QDateTime &built)
{
    Verdict verdict;
    const QDateTime t = replyUtc.toLocalTime();
    if (replyUtc < built) {
        verdict.logLines << QStringLiteral("网络时间") + t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                                QStringLiteral("早于本软件的生成时间，不予采用");
        return verdict;
    }
    verdict.accept = true;
    const QString tDate = t.toString(QStringLiteral("yyyy-MM-dd"));
    const QString pcDate = now.toString(QStringLiteral("yyyy-MM-dd"));
    if (tDate != pcDate)
        verdict.logLines << QStringLiteral("网络日期：") + tDate + QStringLiteral("与系统日期:") + pcDate +
                                QStringLiteral(",请检查电脑主板与电池是否正常");
    if (t.time().hour() != now.time().hour())
        verdict.logLines << QStringLiteral("网络时间：") + t.toString(QStringLiteral("HH:mm")) +
                                QStringLiteral("与系统时间:") + now.toString(QStringLiteral("HH:mm")) +
                                QStringLiteral(",请检查电脑主板与电池是否正常");
    return verdict;
}

// The step counts in either direction, and exactly 86400 seconds still passes alone; 86401 does
// not. A clock before the build returns false whatever the step.
bool needsConfirmation(const QDateTime &replyUtc, const QDateTime &now, const QDateTime &built)
{
    constexpr qint64 day = 24 * 60 * 60;
    return now >= built && qAbs(now.secsTo(replyUtc)) > day;
}

// The bound is inclusive: offsets of 90000 and 90010 agree, 90000 and 90011 do not.
bool agree(qint64 offsetSeconds, qint64 otherOffsetSeconds)
{
    return qAbs(offsetSeconds - otherOffsetSeconds) <= 10;
}

QString refusedText()
{
    return QStringLiteral("网络校时被拒绝：时间相差超过一天，未经第二个时间服务器证实");
}

QString refusalLine(const QDateTime &replyUtc, const QDateTime &now, bool singleServer)
{
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const QString line = QStringLiteral("网络校时被拒绝：网络时间") + replyUtc.toLocalTime().toString(format) +
                         QStringLiteral("与本机时间") + now.toString(format) + QStringLiteral("相差超过一天，");
    if (singleServer)
        return line + QStringLiteral("只配置了一个时间服务器，无法证实；请在【CONTROL】.ini的[时间服务器]中"
                                     "再配置一个（Server2），本机时间未改动");
    return line + QStringLiteral("10秒内没有第二个时间服务器给出相差不超过10秒的时间，本机时间未改动");
}

QString windowTimeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd  HH:mm:ss"));
}

QDateTime buildInstant()
{
    return QDateTime::fromString(QStringLiteral(TOLLANIX_BUILD_UTC), Qt::ISODate);
}

} // namespace NetTimeRules
