#pragma once

#include <QString>

#include <functional>
#include <memory>

class MediaPlayer;
class QLabel;
class VideoSurface;

// What the preview and full-screen mirrors follow, and how their own
// players are made.
struct MirrorSources {
    MediaPlayer *main = nullptr;
    std::function<QString()> currentItem; // the main play list's current entry
    QLabel *picture = nullptr;            // the play window's picture area
    QLabel *caption = nullptr;            // the overlay's scrolling caption
    std::function<bool()> captionOn;      // 字幕任务 ticked
    // A silent player drawing into the surface; unset: a player of the
    // station's player layer with no audio output.
    std::function<std::unique_ptr<MediaPlayer>(VideoSurface &)> makePlayer;

    std::unique_ptr<MediaPlayer> playerFor(VideoSurface &surface) const;
};
