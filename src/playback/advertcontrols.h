#pragma once

#include <QString>
#include <QStringList>

// The advert editor's controls as the picture show reads them when it
// starts: they are the show's settings, read at the start, never copied.
class AdvertControls {
public:
    virtual ~AdvertControls() = default;
    // The picture list's entries that exist or are stream addresses; each
    // other one gets its report line.
    virtual QStringList playablePictures() = 0;
    virtual int pictureEntries() const = 0;
    // 0 loop, 1 random.
    virtual int pictureOrder() const = 0;
    virtual QString switchTime() const = 0;
    // The music list's entries, and its playable ones as above.
    virtual int musicEntries() const = 0;
    virtual QStringList playableMusic() = 0;
    // The music mode as the play list's mode: 0 sequential, 1 loop, 2 random.
    virtual int musicMode() const = 0;
    // 个性音量: its level when it gives 1 to 100, else 50.
    virtual int personalVolume() const = 0;
    // A 个性音量 that is empty or outside 1 to 100 is set to 50.
    virtual void mendPersonalVolume() = 0;
    // The picture and music settings locked while the show runs.
    virtual void lockSettings() = 0;
};
