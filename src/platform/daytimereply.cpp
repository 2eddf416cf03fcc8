/*
 * Decides whether enough bytes have arrived, then checks length and health before parsing the
 * fixed columns.
 */
#include "platform/daytimereply.h"

namespace DaytimeReply {

namespace {
bool complete(const QByteArray &received, bool closed)
{
    if (closed || received.size() >= MaxBytes)
        return true;
    // The reply opens with a line feed; the date sits on the first line with text.
    qsizetype start = 0;
    while (start < received.size()) {
        const qsizetype end = received.indexOf('\n', start);
        if (end < 0)
            return false;
        // For "\n60000 ...\n" the first line is blank and skipped; the second ends the wait.
        if (!received.mid(start, end - start).trimmed().isEmpty())
            return true;
        start = end + 1;
    }
    return false;
}
} // namespace

Reading read(const QByteArray &received, bool closed)
{
    if (!complete(received, closed))
        return {};
    const QByteArray reply = received.left(MaxBytes);
    // Offset 30 is character 31. The length test also guarantees the full 17-character stamp used
    // below.
    if (reply.size() < 31 || reply.at(30) != '0')
        return {Status::Unhealthy, {}};
    const QString stamp = QString::fromLatin1(reply.mid(7, 17));
    // "24-05-01 12:34:56" gives 2024-05-01, and from offset 9 the time 12:34:56.
    const QDate date = QDate::fromString(QStringLiteral("20") + stamp.left(8), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(stamp.mid(9), QStringLiteral("HH:mm:ss"));
    if (stamp.at(8) != QLatin1Char(' ') || !date.isValid() || !time.isValid())
        return {Status::Unreadable, {}};
    return {Status::Healthy, QDateTime(date, time, Qt::UTC)};
}

} // namespace DaytimeReply
