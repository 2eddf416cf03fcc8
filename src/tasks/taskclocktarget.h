#pragma once

#include <QString>
#include <QStringList>

// What the task clock and the day gate do to the player, the main play list,
// the fades, the picture show and the play window. The station wires the
// real windows; tests record the calls. Each operation does exactly what its
// comment says and nothing more, so the callers keep the order of the steps.
class TaskClockTarget {
public:
    virtual ~TaskClockTarget() = default;

    // Play window and overlay.
    virtual bool playWindowVisible() const = 0;
    virtual void showPlayWindow() = 0;
    virtual void showPlayWindowAndOverlay() = 0;
    virtual void hidePlayWindowAndOverlay() = 0;

    // Main window.
    // The console's tab control shows its first tab, the play list.
    virtual void showPlayListTab() = 0;
    // The title label (正在播放：..., 正在播放媒体广告, or empty).
    virtual void setTitleText(const QString &text) = 0;
    // Empties the box of the playing task's name.
    virtual void clearTaskNameBox() = 0;

    // Main player and play list.
    // Stops the main player; the play button shows its play look.
    virtual void stopPlayer() = 0;
    virtual void emptyPlayList() = 0;
    // Appends the entries to the play list in this order.
    virtual void appendToPlayList(const QStringList &entries) = 0;
    // Selects play mode 0 "顺序", 1 "循环" or 2 "随机" and shows its caption
    // on the play-mode button.
    virtual void setPlayMode(int mode) = 0;
    // Plays the list from its first entry, or a random one in random mode.
    virtual void playFirstOrRandom() = 0;

    // Volume.
    // Sets the main player's volume through the console's volume rule
    // (the value while 个性音量 is ticked, else 50).
    virtual void setVolume(int volume) = 0;
    // Fade-in towards `target` (the music level holds it already): the
    // player's volume to 1, fade-in timer on, fade-out timer off.
    virtual void startFadeIn(int target) = 0;
    // Fade-out timer on, fade-in timer off.
    virtual void startFadeOut() = 0;

    // Picture show.
    // Empties the picture show's picture list and fills it with these paths.
    virtual void setTaskPictures(const QStringList &pictures) = 0;
    virtual int pictureCount() const = 0;
    // Enables or disables the picture show's save button (a task's pictures
    // in the list must not be saved as the advert's).
    virtual void setPictureShowSaveEnabled(bool enabled) = 0;
    // Shows the first picture of the list in the play window's picture area;
    // a picture that cannot be loaded is ignored.
    virtual void showFirstPicture() = 0;
    // Clears the play window's picture area.
    virtual void clearPlayWindowPicture() = 0;
    // Picture order 0 in order (looping), 1 random.
    virtual void setPictureOrder(int order) = 0;
    // The switch time box of the picture show, as text (seconds).
    virtual void setPictureSwitchTime(const QString &seconds) = 0;
    // Switches the slide clock off.
    virtual void stopPictureSlides() = 0;
    // Starts the picture show from its current lists (its play button): the
    // advert's pictures, with its music handed to the play list.
    virtual void startPictureShow() = 0;
    // Starts the picture show on the live list a task set, leaving the play
    // list alone.
    virtual void startTaskPictureShow() = 0;
    // Reloads the advert's own pictures, music and settings from 【IMAGE】.ini.
    virtual void reloadPictureShow() = 0;
    // Appends lines to the picture show's report box of wrong paths.
    virtual void appendPathErrorLog(const QStringList &lines) = 0;
};
