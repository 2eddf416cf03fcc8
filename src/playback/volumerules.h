#pragma once

#include "platform/mediaplayer.h"

#include <optional>

// Decisions on the main player's volume, fades, channel and seek bar. The
// 个性音量 box is a check state: ticked = each task's own volume, unticked =
// one common volume of 50, partly checked (grayed) = leave the volume alone.
namespace VolumeRules {

constexpr int CommonVolume = 50;

// The volume VolSet applies for a requested one, clamped to 0..100;
// nothing while the box is grayed.
std::optional<int> volSetVolume(Qt::CheckState personalVolume, int requested);

// Where a fade-in stops, and the volume music started at a requested one
// ends on: the volume VolSet applies (the target when ticked, 50 when
// unticked; with the straight fade to 50 the music never climbs to the
// target and drops back). Grayed, VolSet leaves the volume alone, so the
// fade is the only setter: it ends on the common volume, as unticked does,
// and never on a target that the next VolSet-free setter would undo.
int fadeInTarget(Qt::CheckState personalVolume, int fadeTargetVolume);

enum class FadeAction { Wait, Step, Finish };
struct FadeTick {
    FadeAction action;
    int volume; // the volume to set for Step
};

// One fade-in tick: wait unless playing, finish at or above the target,
// else one step up.
FadeTick fadeInTick(int playState, int volume, int target);
// One fade-out tick: finish at 0, else one step down.
FadeTick fadeOutTick(int volume);

// Balance of a channel option: 0 stereo, 1 left only, 2 right only;
// nothing for other numbers.
std::optional<MediaPlayer::Balance> channelBalance(int channel);

// Seconds to jump to for a click at x on a bar of the given width; only
// while playing. A duration of 0 gives position 0.
std::optional<double> seekSeconds(int playState, double x, double width, double duration);

} // namespace VolumeRules
