/*
 * Turns the numeric start of a text into a number and ignores what follows. Blanks in front are
 * not skipped, so " 5" gives 0.
 */
#include "store/leadingnumber.h"

#include <QString>

#include <limits>

int leadingInt(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Testing after each digit keeps value far inside long long, however many digits follow;
        // "-3000000000" ends here with the smallest int.
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return int(negative ? -value : value);
}

double leadingNumber(QStringView text)
{
    qsizetype end = 0;
    if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+')))
        ++end;
    const auto isDigit = [&](qsizetype at) {
        return at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9');
    };
    qsizetype digits = 0;
    for (; isDigit(end); ++end)
        ++digits;
    if (end < text.size() && text[end] == QLatin1Char('.'))
        for (++end; isDigit(end); ++end)
            ++digits;
    // A sign or point alone is no number: "-." gets here with no digits, while "-.5" has one and
    // converts.
    if (digits == 0)
        return 0;
    // The C-locale conversion of the matched prefix keeps halves exact.
    return text.first(end).toString().toDouble();
}
