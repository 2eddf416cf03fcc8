#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The live picture list of the picture show, kept apart from the advert's
// own lists, with the picture on show, the picture order and the slide
// interval. A task's pictures or the advert's go in here; nothing here is
// ever saved.
class SlideShow {
public:
    // Order of the pictures: 0 loop, 1 random.
    enum Order { Loop = 0, Random = 1 };

    // What one slide tick does: show the picture at index (-1: clear the
    // picture area) and whether the slide clock then goes off.
    struct Tick {
        int index = -1;
        bool stopClock = false;
    };

    // The slide interval of a switch-time text in milliseconds: its leading
    // number × 1000, computed wide and capped at 60000; 0 (the clock stays
    // off) for a time of 0 or less or a text that is not a number.
    static int intervalOf(const QString &seconds);

    // random(n) gives a uniform index 0 .. n-1; the station's default draws
    // from the global generator.
    explicit SlideShow(std::function<int(int)> random = {});

    void setPictures(const QStringList &pictures);
    const QStringList &pictures() const { return m_pictures; }
    int count() const { return int(m_pictures.size()); }
    // The picture on show; -1 when none was shown since the list was set.
    int current() const { return m_current; }
    QString currentPicture() const;
    void select(int index);

    void setOrder(int order);
    int order() const { return m_order; }
    void setSwitchTime(const QString &seconds) { m_switchTime = seconds; }
    QString switchTime() const { return m_switchTime; }
    int intervalMs() const { return intervalOf(m_switchTime); }

    // The tick: with one picture or none, the first (or a cleared area) and
    // the clock off; in loop order the next one, the first after the last;
    // in random order any one, the same one possibly twice.
    Tick tick();
    // The index the next tick shows, -1 for none. In random order it is
    // drawn now, and the next tick keeps to it.
    int upcoming();

private:
    std::function<int(int)> m_random;
    QStringList m_pictures;
    int m_current = -1;
    std::optional<int> m_drawn; // the random index of the next tick, once drawn
    int m_order = Loop;
    QString m_switchTime;
};
