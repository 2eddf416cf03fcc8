/*
 * Holds the picture list, the current row and, for random order, a row drawn ahead. upcoming tells
 * which row is next and tick moves onto it; the draw is kept until tick uses it, so both agree. No
 * clock runs here: the caller takes the interval from intervalOf and stops when Tick says so.
 */
#include "playback/slideshow.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {
constexpr qint64 longestIntervalMs = 60000;

// The leading whole number of the text, without the int range's clamp.
qint64 leadingWide(const QString &text)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+')))
        negative = t.at(i++) == QLatin1Char('-');
    qint64 value = 0;
    // isDigit also accepts digits of other scripts; the limit of 128 keeps those out, as
    // subtracting '0' suits only ASCII.
    for (; i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128; ++i) {
        // At most 60000 goes into this step, so it cannot overflow.
        value = value * 10 + (t.at(i).unicode() - '0');
        if (value > longestIntervalMs)
            break; // already beyond the cap in seconds
    }
    return negative ? -value : value;
}
} // namespace

int SlideShow::intervalOf(const QString &seconds)
{
    const qint64 s = leadingWide(seconds);
    if (s <= 0)
        return 0;
    // 5 gives 5000 ms; 90 would give 90000 and is cut to 60000.
    return int(std::min(s * 1000, longestIntervalMs));
}

SlideShow::SlideShow(std::function<int(int)> random)
    : m_random(std::move(random))
{
    if (!m_random)
        m_random = [](int n) { return int(QRandomGenerator::global()->bounded(n)); };
}

void SlideShow::setPictures(const QStringList &pictures)
{
    m_pictures = pictures;
    m_current = -1;
    m_drawn.reset();
}

void SlideShow::setOrder(int order)
{
    // Anything but Random counts as Loop, and a row drawn under the old order is dropped.
    m_order = order == Random ? Random : Loop;
    m_drawn.reset();
}

QString SlideShow::currentPicture() const
{
    return m_current >= 0 && m_current < count() ? m_pictures.at(m_current) : QString();
}

void SlideShow::select(int index)
{
    m_current = index >= 0 && index < count() ? index : -1;
}

int SlideShow::upcoming()
{
    if (count() <= 1)
        return count() == 1 ? 0 : -1;
    if (m_order == Random) {
        // The clamp keeps a row from a caller's own random function inside the list.
        if (!m_drawn)
            m_drawn = std::clamp(m_random(count()), 0, count() - 1);
        return *m_drawn;
    }
    // With 3 pictures, -1 leads to 0, 0 to 1, and 2 back to 0.
    return m_current < 0 || m_current + 1 >= count() ? 0 : m_current + 1;
}

SlideShow::Tick SlideShow::tick()
{
    Tick t;
    // Read before m_drawn is cleared, so a row already announced is the one shown.
    t.index = upcoming();
    t.stopClock = count() <= 1;
    m_current = t.index;
    m_drawn.reset();
    return t;
}
