#pragma once

#include <QString>

#include <functional>

// Where the play list and the play window send their log lines (the
// station's message log once the console connects it). The text is given
// without its time stamp.
void setPlaybackLog(std::function<void(const QString &)> sink);
void playbackLog(const QString &text);
