#pragma once

#include <QString>
#include <QTime>

#include <optional>

// Times of day as whole seconds since midnight (0 .. 86399), the form every
// comparison of the task clock uses.
namespace TimeOfDay {

inline constexpr int SecondsPerDay = 86400;

// Reads "HH:mm:ss", "H:mm:ss" or "H:mm" (blanks around allowed): hours 0-23,
// minutes and seconds 0-59. nullopt, with the reason, for anything else.
std::optional<int> parse(const QString &text, QString *reason = nullptr);

int ofTime(const QTime &time);

// "HH:mm:ss" of a second of the day (taken modulo one day).
QString text(int second);

// Seconds from `from` forward to `to` on the clock face, 0 .. 86399: the
// distance that wraps over midnight.
int forwardDistance(int from, int to);

} // namespace TimeOfDay
