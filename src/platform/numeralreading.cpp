/*
 * Rewrites the times and dates of a text into Chinese numerals in one pass of the constructor,
 * keeping for each output character the original span behind it. Each match goes through
 * reading(), which checks the numbers and builds the spoken form. Kept and rewritten stretches are
 * appended in the order of the original, so the text and its two position lists grow in step.
 * originalRange() then needs only two lookups.
 */
#include "platform/numeralreading.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

namespace {
const QString digitNames = QStringLiteral("〇一二三四五六七八九");

// 0 to 99 as spoken: 十, 十五, 二十, 二十一.
QString cardinal(int n)
{
    if (n < 10)
        return digitNames.at(n);
    // 10 to 19 carry no leading digit: 15 gives 十五, while 21 gives 二, 十, 一.
    QString spoken = n >= 20 ? QString(digitNames.at(n / 10)) : QString();
    spoken += QStringLiteral("十");
    if (n % 10)
        spoken += digitNames.at(n % 10);
    return spoken;
}

// Minutes and seconds: 零, 零五, 十, 三十一.
QString clockPart(int n)
{
    if (n == 0)
        return QStringLiteral("零");
    return n < 10 ? QStringLiteral("零") + digitNames.at(n) : cardinal(n);
}

QString timeReading(int hour, int minute, int second, bool withSeconds, bool traditional)
{
    // Only the hour 2 itself changes its word; 12 and 22 go through cardinal() and keep 二.
    QString spoken = hour == 0   ? QStringLiteral("零")
                     : hour == 2 ? (traditional ? QStringLiteral("兩") : QStringLiteral("两"))
                                 : cardinal(hour);
    spoken += traditional ? QStringLiteral("點") : QStringLiteral("点");
    // 9:00 and 9:00:00 both end here, but 9:00:05 goes on to 九点零分零五秒.
    if (minute == 0 && (!withSeconds || second == 0))
        return spoken;
    spoken += clockPart(minute) + QStringLiteral("分");
    if (withSeconds && second != 0)
        spoken += clockPart(second) + QStringLiteral("秒");
    return spoken;
}

QString dateReading(const QString &year, int month, int day)
{
    QString spoken;
    // Taken from the matched text, not the number, so that leading zeros are read too. The pattern
    // admits only 0 to 9, which keeps digitValue() a valid index.
    for (const QChar digit : year)
        spoken += digitNames.at(digit.digitValue());
    return spoken + QStringLiteral("年") + cardinal(month) + QStringLiteral("月") + cardinal(day) +
           QStringLiteral("日");
}

// The reading of one match, or empty when its numbers are no time or date.
QString reading(const QRegularExpressionMatch &match, bool traditional)
{
    if (match.hasCaptured(u"year")) {
        const int year = match.captured(u"year").toInt();
        const int month = match.captured(u"month").toInt();
        const int day = match.captured(u"day").toInt();
        // The pattern checks only digit counts; this turns away a day such as 2024-02-30.
        if (!QDate(year, month, day).isValid())
            return {};
        return dateReading(match.captured(u"year"), month, day);
    }
    const int hour = match.captured(u"hour").toInt();
    const int minute = match.captured(u"minute").toInt();
    const bool withSeconds = match.hasCaptured(u"second");
    const int second = match.captured(u"second").toInt();
    // 24:00 passes as the end of a day, 24:01 does not.
    if (hour > 24 || minute > 59 || second > 59 || (hour == 24 && (minute || second)))
        return {};
    return timeReading(hour, minute, second, withSeconds, traditional);
}
} // namespace

NumeralReading::NumeralReading(const QString &original, bool traditional)
    : m_originalSize(original.size())
{
    // One per thread: the voice may read a text on its own thread meanwhile.
    static thread_local const QRegularExpression pattern(
        QStringLiteral("(?<![0-9])(?:(?<year>[0-9]{4})-(?<month>[0-9]{1,2})-(?<day>[0-9]{1,2})"
                       "|(?<hour>[0-9]{1,2})[:：](?<minute>[0-9]{2})(?:[:：](?<second>[0-9]{2}))?)(?![0-9])"));
    m_text.reserve(original.size());
    qsizetype at = 0;
    auto matches = pattern.globalMatch(original);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString spoken = reading(match, traditional);
        // The position stays where it was, so the digits of this match are copied unchanged with
        // the next kept stretch.
        if (spoken.isEmpty())
            continue;
        for (; at < match.capturedStart(); ++at)
            appendKept(original.at(at), at);
        appendRewritten(spoken, match.capturedStart(), match.capturedEnd());
        at = match.capturedEnd();
    }
    for (; at < original.size(); ++at)
        appendKept(original.at(at), at);
}

void NumeralReading::appendKept(QChar c, qsizetype at)
{
    m_text += c;
    m_fromStart.append(at);
    m_fromEnd.append(at + 1);
}

// Every character of the reading gets the whole span: for "9:05" at 0, all five of 九点零五分 map to
// [0, 4).
void NumeralReading::appendRewritten(const QString &reading, qsizetype start, qsizetype end)
{
    m_text += reading;
    m_fromStart.insert(m_fromStart.size(), reading.size(), start);
    m_fromEnd.insert(m_fromEnd.size(), reading.size(), end);
}

NumeralReading::Range NumeralReading::originalRange(qsizetype start, qsizetype length) const
{
    const qsizetype size = m_text.size();
    start = std::clamp<qsizetype>(start, 0, size);
    // The last character is inclusive, so a length of 0 puts it one before start, and the result
    // is an empty range at that place.
    const qsizetype last = std::clamp<qsizetype>(start + length, start, size) - 1;
    if (start >= size)
        return {m_originalSize, 0};
    const qsizetype from = m_fromStart.at(start);
    const qsizetype to = last < start ? from : m_fromEnd.at(last);
    return {from, to - from};
}
