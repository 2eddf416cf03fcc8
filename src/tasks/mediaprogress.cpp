/*
 * Turns the player's state into changes for the progress display; play states other than 1 and 3
 * change nothing.
 */
#include "tasks/mediaprogress.h"

#include <cmath>

MediaProgressView planMediaProgress(const MediaProgressInput &input)
{
    MediaProgressView view;
    if (input.playState == 3) {
        if (input.mediaStarted) {
            view.durationLabel = input.durationText;
            view.clearMediaStarted = true;
        }
        view.positionLabel = input.positionText + QStringLiteral(" /");
        // Position 30.4 of 120 seconds on a 200 pixel bar gives 50 pixels. A length that rounds to
        // 0 leaves the line unset and avoids dividing by zero.
        const double duration = std::round(input.duration);
        if (duration > 0) {
            const double position = std::round(input.position);
            view.lineLength = int(std::lround(position / duration * input.barWidth));
        }
    } else if (input.playState == 1) {
        view.positionLabel = QStringLiteral("00:00 /");
        view.durationLabel = QStringLiteral("00:00");
        view.lineLength = 0;
        view.clearMediaName = true;
    }
    return view;
}
