#pragma once

#include <QList>
#include <QString>

class MediaPlayer;

// What the mirrors read of a player at a sync tick.
struct PlayerSnapshot {
    int state = 0; // MediaPlayer::PlayState
    QString url;
    double position = 0; // seconds
};

// One command for a mirror player, carried out in the order given.
struct MirrorStep {
    enum Kind { Load, Play, Pause, Stop, Seek };
    Kind kind;
    QString url;        // Load: the address to set (it plays at once)
    double seconds = 0; // Seek: the position to take

    bool operator==(const MirrorStep &other) const = default;
};

// What a mirror shows in its place.
enum class MirrorShows { Video, Picture, Background };

// The decisions of the preview and full-screen mirrors, which follow the main
// player every 1.5 seconds by item, play state and position without ever
// changing it.
namespace MirrorSync {

// The preview: the item first (a new one is loaded and played), then the
// play state, then the position. After a load the mirror plays the new item
// from its start, so its position waits for the next tick.
QList<MirrorStep> previewSteps(const PlayerSnapshot &main, const PlayerSnapshot &mirror);

// The full-screen mirror: the play state first; then, only while the main
// player plays or is paused, the position and the item. While the main
// player is stopped the mirror keeps its item.
QList<MirrorStep> fullScreenSteps(const PlayerSnapshot &main, const PlayerSnapshot &mirror);

// Whether the mirror's position is to be set to the main player's: they lie
// in different whole seconds and more than half a second apart, so two
// players running in step are never seeked at a second boundary.
bool needsSeek(double mainSeconds, double mirrorSeconds);

// Video while a video item plays; the play window's picture while an audio
// item plays with the picture shown; the background otherwise (nothing
// playing, paused, audio without a picture). The full-screen mirror passes
// pictureShown true: it shows the picture for any audio item that plays.
MirrorShows shows(bool mainPlaying, bool audioItem, bool pictureShown);

PlayerSnapshot snapshot(const MediaPlayer &player);
// Carries the steps out on a mirror player; how many of them were seeks.
int apply(MediaPlayer &mirror, const QList<MirrorStep> &steps);

} // namespace MirrorSync
