/*
 * Holds the rules for turning stored INI text into usable values and back, without touching files
 * or controls. Numbers pass through leadingNumber() and then either nearestWhole() or
 * numberText(); range checks follow on the result. An empty optional tells the caller to keep what
 * it has, while some rules supply a default instead.
 */
#include "frame/settingsrules.h"

#include "store/leadingnumber.h"

#include <cmath>
#include <limits>

namespace {
QString fullwidthBlanks(int count)
{
    return QString(count, QChar(0x3000));
}
} // namespace

long long SettingsRules::nearestWhole(const QString &stored)
{
    // A tie goes to the even neighbour: 0.5 gives 0, but 1.5 and 2.5 both give 2.
    const double rounded = std::nearbyint(leadingNumber(stored)); // ties to even
    constexpr double bound = 9.0e18;
    // The bound lies just under the long long limit of about 9.22e18, since casting a double
    // beyond it is undefined. The negated test also catches NaN, which ends up as the maximum.
    if (!(rounded < bound))
        return std::numeric_limits<long long>::max();
    if (!(rounded > -bound))
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(rounded);
}

std::optional<int> SettingsRules::boxState(const QString &stored)
{
    const long long state = nearestWhole(stored);
    if (state < Unticked || state > Grey)
        return std::nullopt;
    return int(state);
}

QString SettingsRules::numberText(const QString &stored)
{
    const double value = leadingNumber(stored);
    if (value == 0)
        return QStringLiteral("0"); // also for "-0"
    return QString::number(value, 'g', 15);
}

std::optional<QTime> SettingsRules::timeOfDay(const QString &stored)
{
    QString text = stored.trimmed();
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    // A leading date must be valid but is then dropped: "2024-03-05 8:05" gives 08:05:00.
    if (blank >= 0) {
        if (!QDate::fromString(text.left(blank).trimmed(), QStringLiteral("yyyy-MM-dd")).isValid())
            return std::nullopt;
        text = text.mid(blank + 1);
    }
    for (const QString &format : {QStringLiteral("H:mm:ss"), QStringLiteral("H:mm")}) {
        const QTime time = QTime::fromString(text, format);
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

QString SettingsRules::timeText(QTime time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

std::optional<int> SettingsRules::startDelay(const QString &stored)
{
    // Working from the text refuses fractions: 5.5 fails toInt(), whereas playMusicNum() would
    // round it to 6.
    const QString text = numberText(stored);
    bool ok = false;
    const int seconds = text.toInt(&ok);
    if (!ok || seconds < 1 || seconds > 60)
        return std::nullopt;
    return seconds;
}

QString SettingsRules::startDelayNotice(int seconds)
{
    return QStringLiteral("启动延时为") + QString::number(seconds) + QStringLiteral("秒，请稍等...");
}

QString SettingsRules::playMusicNum(const QString &stored)
{
    const long long songs = nearestWhole(stored);
    return songs >= 1 && songs <= 60 ? QString::number(songs) : QStringLiteral("3");
}

std::optional<QTime> SettingsRules::shutdownTime(const QString &stored)
{
    // Length is tested before parsing, so "8:05" with four characters also gives 23:58:50, while
    // "08:05" is read as a time.
    if (stored.size() < 5)
        return QTime(23, 58, 50);
    return timeOfDay(stored);
}

QString SettingsRules::playListTabCaption(bool viewListTicked)
{
    const QString title = QStringLiteral("播放列表");
    if (viewListTicked)
        return fullwidthBlanks(7) + title + fullwidthBlanks(8);
    return fullwidthBlanks(10) + QLatin1Char(' ') + title + fullwidthBlanks(19);
}

bool SettingsRules::autoRunPathDiffers(const QString &stored, const QString &ownPath)
{
    // Only outer blanks are ignored; a difference in letter case counts as another path.
    return stored.trimmed() != ownPath.trimmed();
}

QString SettingsRules::autoRunPathNotice(const QString &stored)
{
    return stored.trimmed() + QStringLiteral("为原启动路径，可在选项设置中更改");
}
