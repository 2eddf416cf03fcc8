/*
 * Turns the player state handed in by the caller into a decision: a value to apply, or nothing
 * when there is none to apply. No function touches the player or keeps state, so a fade runs by
 * calling its tick again with the current volume.
 */
#include "playback/volumerules.h"

#include <QtGlobal>

namespace VolumeRules {

std::optional<int> volSetVolume(Qt::CheckState personalVolume, int requested)
{
    switch (personalVolume) {
    case Qt::Checked: return qBound(0, requested, 100);
    case Qt::Unchecked: return CommonVolume;
    case Qt::PartiallyChecked: break;
    }
    return std::nullopt;
}

int fadeInTarget(Qt::CheckState personalVolume, int fadeTargetVolume)
{
    // The fallback acts only while the box is grayed: a target of 80 gives 80 ticked, 50 unticked
    // and 50 grayed.
    return volSetVolume(personalVolume, fadeTargetVolume).value_or(CommonVolume);
}

FadeTick fadeInTick(int playState, int volume, int target)
{
    if (playState != MediaPlayer::Playing)
        return {FadeAction::Wait, volume};
    // A volume already above the target is not lowered: 70 with target 50 finishes at 70.
    if (volume >= target)
        return {FadeAction::Finish, volume};
    return {FadeAction::Step, volume + 1};
}

FadeTick fadeOutTick(int volume)
{
    if (volume <= 0)
        return {FadeAction::Finish, volume};
    return {FadeAction::Step, volume - 1};
}

std::optional<MediaPlayer::Balance> channelBalance(int channel)
{
    switch (channel) {
    case 0: return MediaPlayer::Balance::Both;
    case 1: return MediaPlayer::Balance::LeftOnly;
    case 2: return MediaPlayer::Balance::RightOnly;
    default: return std::nullopt;
    }
}

std::optional<double> seekSeconds(int playState, double x, double width, double duration)
{
    if (playState != MediaPlayer::Playing)
        return std::nullopt;
    if (width <= 0 || duration <= 0)
        return 0.0;
    // Clicks beside the bar count as its ends. With x 150, width 200 and duration 240 the jump
    // goes to 180.
    return qBound(0.0, x / width, 1.0) * duration;
}

} // namespace VolumeRules
