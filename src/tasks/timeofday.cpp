/*
 * Converts between clock text, QTime and whole seconds since midnight with plain integer
 * arithmetic. The two functions that wrap reduce modulo one day, so negative values also land in 0
 * .. 86399.
 */
#include "tasks/timeofday.h"

namespace TimeOfDay {

std::optional<int> parse(const QString &text, QString *reason)
{
    // "H:m" or "H:m:s", one or two ASCII digits each; read by hand, since
    // every task's start and end is read at every load of the list.
    const QStringView t = QStringView(text).trimmed();
    int fields[3] = {0, 0, 0};
    int colons = 0;
    int digits = 0;
    bool form = !t.isEmpty();
    for (const QChar c : t) {
        // A colon needs a digit before it and at most two are taken: "8:30" leaves the fields 8,
        // 30, 0, while ":30" fails here and "8:30:" at the digit check below.
        if (c == QLatin1Char(':') && digits > 0 && colons < 2) {
            ++colons;
            digits = 0;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits < 2) {
            fields[colons] = fields[colons] * 10 + (c.unicode() - u'0');
            ++digits;
        } else {
            form = false;
            break;
        }
    }
    if (!form || colons == 0 || digits == 0) {
        if (reason)
            *reason = QStringLiteral("「%1」不是时:分:秒形式的时间").arg(text);
        return std::nullopt;
    }
    const auto [h, min, s] = fields;
    if (h > 23 || min > 59 || s > 59) {
        if (reason)
            *reason = QStringLiteral("「%1」超出一天的时间范围").arg(text);
        return std::nullopt;
    }
    return h * 3600 + min * 60 + s;
}

int ofTime(const QTime &time)
{
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

QString text(int second)
{
    // % keeps the sign of its left side: -60 stays -60, plus 86400 is 86340, shown as 23:59:00.
    const int s = ((second % SecondsPerDay) + SecondsPerDay) % SecondsPerDay;
    return QTime(s / 3600, s / 60 % 60, s % 60).toString(QStringLiteral("HH:mm:ss"));
}

int forwardDistance(int from, int to)
{
    // From 86340 to 60 the difference is -86280, which wraps to 120.
    return ((to - from) % SecondsPerDay + SecondsPerDay) % SecondsPerDay;
}

} // namespace TimeOfDay
