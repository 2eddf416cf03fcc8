/*
 * Checks on the box texts and on rectangles, without touching a widget or a file. isNumberText is
 * the base of the box checks. presetSize holds the table of sizes, and presetFor searches it the
 * other way, from two texts to a preset number.
 */
#include "playback/playsizerules.h"

#include "store/leadingnumber.h"

#include <QRegularExpression>

namespace PlaySizeRules {

bool isNumberText(const QString &text, bool allowNegative)
{
    static const QRegularExpression grammar(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    if (!grammar.match(text).hasMatch())
        return false;
    // The pattern settles only the form; toInt settles the range: 3000000000 matches but leaves ok
    // false.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && (allowNegative || value >= 0);
}

bool sizeBoxesValid(const QString &left, const QString &top, const QString &width, const QString &height)
{
    const auto positive = [](const QString &text) { return isNumberText(text, false) && text.trimmed().toInt() > 0; };
    return isNumberText(left) && isNumberText(top) && positive(width) && positive(height);
}

QRect rectInForce(const QRect &stored)
{
    return stored.width() > 0 && stored.height() > 0 ? stored : DefaultRect;
}

bool onScreen(const QRect &rect, const QList<QRect> &screens)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return false;
    for (const QRect &screen : screens) {
        // One shared pixel is enough: beside a screen spanning x 0 to 1919, a window starting at
        // 1919 still counts, one at 1920 does not.
        if (screen.intersects(rect))
            return true;
    }
    return false;
}

std::optional<std::pair<QString, QString>> presetSize(int preset)
{
    switch (preset) {
    case 1: return std::pair{QStringLiteral("1024"), QStringLiteral("768")};
    case 2: return std::pair{QStringLiteral("1440"), QStringLiteral("900")};
    case 3: return std::pair{QStringLiteral("1920"), QStringLiteral("1200")};
    case 4: return std::pair{QStringLiteral("4096"), QStringLiteral("2160")};
    case 5: return std::pair{QStringLiteral("2560"), QStringLiteral("1440")};
    default: return std::nullopt;
    }
}

int presetFor(const QString &width, const QString &height, int current)
{
    // This pair is answered here, so the loop below ends at preset 4.
    if (width == QLatin1String("2560") && height == QLatin1String("1440"))
        return current;
    for (int preset = 1; preset <= 4; ++preset) {
        const auto size = presetSize(preset);
        // "+1024" is a valid number but not the same text, so it counts as the custom size 0.
        if (size->first == width && size->second == height)
            return preset;
    }
    return 0;
}

bool logoPositionValid(const QString &logoTop, const QString &logoLeft, const QString &height, const QString &width)
{
    // Equality passes: a top of 768 fits a height of 768. Negative positions pass as well.
    return isNumberText(logoTop) && isNumberText(logoLeft) &&
           leadingInt(logoTop.trimmed()) <= leadingInt(height.trimmed()) &&
           leadingInt(logoLeft.trimmed()) <= leadingInt(width.trimmed());
}

} // namespace PlaySizeRules
