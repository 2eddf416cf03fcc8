#pragma once

#include <QByteArray>
#include <QDateTime>

// A reply of a daytime server (TCP port 13) in the layout the station reads,
// characters counted from 1: 8 to 15 the UTC date "YY-MM-DD" (a year of the
// 2000s), 16 a blank, 17 to 24 the UTC time "HH:MM:SS", 31 the server's
// health ("0" healthy). It begins with a line feed and a day number and goes
// on after the health character; nothing else of it is used.
namespace DaytimeReply {

// A reply is read whole, but never more than this.
constexpr int MaxBytes = 1024;

enum class Status {
    Incomplete, // more may come: the line that holds the date has not ended
    Healthy,    // utc holds the server's instant
    Unhealthy,  // too short, or the health character is not "0"
    Unreadable, // healthy, but the date and time cannot be read
};

struct Reading {
    Status status = Status::Incomplete;
    QDateTime utc;
};

// Reads the bytes received so far. A reply is complete when the first line
// with any text in it has ended, when the peer closed (closed) or at MaxBytes.
Reading read(const QByteArray &received, bool closed);

} // namespace DaytimeReply
