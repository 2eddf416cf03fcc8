#pragma once

#include <QDate>
#include <QString>

// The day rule of a media task: "每天" (every day), "指定" + blank + a date
// "yyyy-MM-dd" (that date only), or the characters of the chosen weekdays
// (一 .. 六 for Monday .. Saturday, 日 for Sunday, as in 一三五). An empty or
// unreadable rule matches no day.
class DayRule {
public:
    enum class Kind { Never, EveryDay, OnDate, Weekdays };

    static DayRule parse(const QString &text);

    Kind kind() const { return m_kind; }
    // True for a rule the station can read; an empty rule counts as readable
    // (it is what the editor saves with no weekday ticked).
    bool readable() const { return m_readable; }
    bool matches(const QDate &day) const;

    // The weekday's character of a date: "一" for Monday .. "六", "日" for Sunday.
    static QString weekdayCharacter(const QDate &day);

private:
    Kind m_kind = Kind::Never;
    bool m_readable = true;
    QDate m_date;
    unsigned m_weekdays = 0; // bit (dayOfWeek - 1), Monday = bit 0
};
