#include "tasks/dayrule.h"

namespace {
const QString weekdayCharacters = QStringLiteral("一二三四五六日");
}

DayRule DayRule::parse(const QString &text)
{
    DayRule rule;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return rule;
    if (t == QStringLiteral("每天")) {
        rule.m_kind = Kind::EveryDay;
        return rule;
    }
    if (t.startsWith(QStringLiteral("指定"))) {
        const QDate date = QDate::fromString(t.mid(2).trimmed(), QStringLiteral("yyyy-MM-dd"));
        if (date.isValid()) {
            rule.m_kind = Kind::OnDate;
            rule.m_date = date;
        } else {
            rule.m_readable = false;
        }
        return rule;
    }
    unsigned days = 0;
    for (const QChar c : t) {
        const qsizetype day = weekdayCharacters.indexOf(c);
        if (day < 0) {
            rule.m_readable = false;
            return rule;
        }
        // For 一三五 bits 0, 2 and 4 give 1 + 4 + 16 = 21; a repeated character changes nothing.
        days |= 1u << day;
    }
    rule.m_kind = Kind::Weekdays;
    rule.m_weekdays = days;
    return rule;
}

bool DayRule::matches(const QDate &day) const
{
    switch (m_kind) {
    case Kind::EveryDay: return true;
    case Kind::OnDate: return day == m_date;
    case Kind::Weekdays: return day.isValid() && (m_weekdays & (1u << (day.dayOfWeek() - 1)));
    case Kind::Never: break;
    }
    return false;
}

QString DayRule::weekdayCharacter(const QDate &day)
{
    return day.isValid() ? QString(weekdayCharacters.at(day.dayOfWeek() - 1)) : QString();
}
