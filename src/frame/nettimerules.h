#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// What the network-time window makes of a server's instant.
namespace NetTimeRules {

struct Verdict {
    bool accept = false;
    // Message-log lines, in order, each a whole line (no time stamp).
    QStringList logLines;
};

// replyUtc: the server's instant; now: the station's local date and time;
// built: the instant the program was built. A reply dated before the build
// cannot be right and is refused with a log line. An accepted one logs the
// date when its local date differs from now's, and the time ("hh:mm") when
// its hour differs; minutes alone are not worth a line.
Verdict judge(const QDateTime &replyUtc, const QDateTime &now, const QDateTime &built);

// The date and time text of the window: "yyyy-MM-dd  HH:mm:ss" (two blanks).
QString windowTimeText(const QDateTime &time);

// The instant this program was built (UTC).
QDateTime buildInstant();

} // namespace NetTimeRules
