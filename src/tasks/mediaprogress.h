#pragma once

#include <QString>

#include <optional>

// The player as the progress display reads it.
struct MediaProgressInput {
    int playState = 0; // 1 stopped, 3 playing, others leave the display
    bool mediaStarted = false;
    QString positionText; // "mm:ss" or "hh:mm:ss"
    QString durationText;
    double position = 0; // seconds
    double duration = 0; // seconds
    int barWidth = 0;    // width of the seek bar in pixels
};

// Changes to the progress labels and line; unset fields stay as they are.
struct MediaProgressView {
    std::optional<QString> positionLabel; // Label5
    std::optional<QString> durationLabel; // Label6
    std::optional<int> lineLength;        // lineFront's length in pixels
    bool clearMediaStarted = false;
    bool clearMediaName = false; // lblMusicName
};

MediaProgressView planMediaProgress(const MediaProgressInput &input);
