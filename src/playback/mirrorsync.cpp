#include "playback/mirrorsync.h"

#include "platform/mediaplayer.h"

#include <cmath>

namespace {
// The command that brings a mirror in state to the main player, if any.
QList<MirrorStep> stateSteps(int mainState, int mirrorState)
{
    if (mainState == mirrorState)
        return {};
    switch (mainState) {
    case MediaPlayer::Stopped: return {{MirrorStep::Stop, {}, 0}};
    case MediaPlayer::Paused: return {{MirrorStep::Pause, {}, 0}};
    case MediaPlayer::Playing: return {{MirrorStep::Play, {}, 0}};
    default: return {};
    }
}

QList<MirrorStep> seekSteps(const PlayerSnapshot &main, const PlayerSnapshot &mirror)
{
    if (!MirrorSync::needsSeek(main.position, mirror.position))
        return {};
    return {{MirrorStep::Seek, {}, main.position}};
}
} // namespace

namespace MirrorSync {

QList<MirrorStep> previewSteps(const PlayerSnapshot &main, const PlayerSnapshot &mirror)
{
    QList<MirrorStep> steps;
    PlayerSnapshot after = mirror;
    if (main.url != mirror.url) {
        steps.append({MirrorStep::Load, main.url, 0});
        // The state the mirror will have once loaded, since setting an address plays at once. With
        // the main player paused at 12.3 this gives Load and Pause; taking over its position holds
        // back the seek until the next tick.
        after = {MediaPlayer::Playing, main.url, main.position};
    }
    steps += stateSteps(main.state, after.state);
    steps += seekSteps(main, after);
    return steps;
}

QList<MirrorStep> fullScreenSteps(const PlayerSnapshot &main, const PlayerSnapshot &mirror)
{
    QList<MirrorStep> steps = stateSteps(main.state, mirror.state);
    if (main.state != MediaPlayer::Playing && main.state != MediaPlayer::Paused)
        return steps;
    if (main.url != mirror.url) {
        // The new item starts from its beginning: a seek before it would be lost.
        steps.append({MirrorStep::Load, main.url, 0});
        return steps;
    }
    steps += seekSteps(main, mirror);
    return steps;
}

bool needsSeek(double mainSeconds, double mirrorSeconds)
{
    // 10.9 and 11.1 lie in different seconds but only 0.2 apart, and 10.1 and 10.9 share a second,
    // so neither pair seeks; 10.2 and 11.0 pass both tests.
    return std::floor(mainSeconds) != std::floor(mirrorSeconds) && std::abs(mainSeconds - mirrorSeconds) > 0.5;
}

MirrorShows shows(bool mainPlaying, bool audioItem, bool pictureShown)
{
    if (mainPlaying && !audioItem)
        return MirrorShows::Video;
    // A video item has returned above, so this is an audio item.
    if (mainPlaying && pictureShown)
        return MirrorShows::Picture;
    return MirrorShows::Background;
}

PlayerSnapshot snapshot(const MediaPlayer &player)
{
    return {player.playState(), player.url(), player.currentPosition()};
}

int apply(MediaPlayer &mirror, const QList<MirrorStep> &steps)
{
    int seeks = 0;
    for (const MirrorStep &step : steps) {
        switch (step.kind) {
        case MirrorStep::Load: mirror.setUrl(step.url); break;
        case MirrorStep::Play: mirror.play(); break;
        case MirrorStep::Pause: mirror.pause(); break;
        case MirrorStep::Stop: mirror.stop(); break;
        case MirrorStep::Seek:
            mirror.setCurrentPosition(step.seconds);
            ++seeks;
            break;
        }
    }
    return seeks;
}

} // namespace MirrorSync
