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

// The daytime protocol is unauthenticated: one wrong peer must not move the
// clock far. A reply may set the clock on its own when it moves it by a day
// or less, or when the clock stands before the build (a dead battery); a
// larger step from a plausible clock waits for a second server's word.
bool needsConfirmation(const QDateTime &replyUtc, const QDateTime &now, const QDateTime &built);

// Two servers agree when their replies, each measured against the station's
// clock as it arrived (offset in seconds), differ by 10 seconds or less.
bool agree(qint64 offsetSeconds, qint64 otherOffsetSeconds);

// The window's text for a large step no second server confirmed.
QString refusedText();
// The log line for it; singleServer says that only one server is configured.
QString refusalLine(const QDateTime &replyUtc, const QDateTime &now, bool singleServer);

// The date and time text of the window: "yyyy-MM-dd  HH:mm:ss" (two blanks).
QString windowTimeText(const QDateTime &time);

// The instant this program was built (UTC).
QDateTime buildInstant();

} // namespace NetTimeRules
