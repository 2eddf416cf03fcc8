#include "tasks/timeofday.h"

#include <QRegularExpression>

namespace TimeOfDay {

std::optional<int> parse(const QString &text, QString *reason)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch()) {
        if (reason)
            *reason = QStringLiteral("「%1」不是时:分:秒形式的时间").arg(text);
        return std::nullopt;
    }
    const int h = m.captured(1).toInt();
    const int min = m.captured(2).toInt();
    const int s = m.capturedLength(3) ? m.captured(3).toInt() : 0;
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
    const int s = ((second % SecondsPerDay) + SecondsPerDay) % SecondsPerDay;
    return QTime(s / 3600, s / 60 % 60, s % 60).toString(QStringLiteral("HH:mm:ss"));
}

int forwardDistance(int from, int to)
{
    return ((to - from) % SecondsPerDay + SecondsPerDay) % SecondsPerDay;
}

} // namespace TimeOfDay
