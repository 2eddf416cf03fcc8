#pragma once

#include <QPixmap>
#include <QString>

#include <memory>

class MediaPlayer;
class VideoSurface;

// What the preview and full-screen mirrors follow, and how their own
// players are made.
class MirrorSources {
public:
    virtual ~MirrorSources() = default;

    virtual const MediaPlayer &mainPlayer() const = 0;
    // The main play list's current entry.
    virtual QString currentItem() const = 0;
    // The play window's picture area: shown or not, and its picture.
    virtual bool pictureShown() const = 0;
    virtual QPixmap picture() const = 0;
    // The overlay's scrolling caption, when 字幕任务 is ticked: its text and left edge.
    virtual bool captionOn() const = 0;
    virtual QString captionText() const = 0;
    virtual int captionLeft() const = 0;
    // A silent player drawing into the surface.
    virtual std::unique_ptr<MediaPlayer> makePlayer(VideoSurface &surface) const = 0;

    // A player of the station's player layer with no audio output.
    static std::unique_ptr<MediaPlayer> silentPlayer(VideoSurface &surface);
};
