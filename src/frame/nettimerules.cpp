/*
 * Decides whether a server's instant may be used and words the log lines about it, and supplies
 * the window's time text and the build instant. The functions keep no state, so judge depends on
 * its three arguments and the local time zone alone.
 */
#include "frame/nettimerules.h"

namespace NetTimeRules {

Verdict judge(const QDateTime &replyUtc, const QDateTime &now, const QDateTime &built)
{
    Verdict verdict;
    const QDateTime t = replyUtc.toLocalTime();
    // QDateTime compares instants, so differing time specifications do not matter here. A reply
    // equal to the build instant is accepted.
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
    // The hour is compared by itself: 08:01 against 08:58 logs nothing. Date and hour are tested
    // separately, so one reply can give two lines.
    if (t.time().hour() != now.time().hour())
        verdict.logLines << QStringLiteral("网络时间：") + t.toString(QStringLiteral("HH:mm")) +
                                QStringLiteral("与系统时间:") + now.toString(QStringLiteral("HH:mm")) +
                                QStringLiteral(",请检查电脑主板与电池是否正常");
    return verdict;
}

QString windowTimeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd  HH:mm:ss"));
}

QDateTime buildInstant()
{
    // The macro must expand to a string literal in ISO form. Without a trailing Z or an offset,
    // Qt::ISODate would read it as local time.
    return QDateTime::fromString(QStringLiteral(TOLLANIX_BUILD_UTC), Qt::ISODate);
}

} // namespace NetTimeRules
