/*
 * Passes log lines to one replaceable function, held in a function-local static; while none is
 * set, lines are dropped.
 */
#include "playback/playbacklog.h"

namespace {
std::function<void(const QString &)> &sink()
{
    static std::function<void(const QString &)> current;
    return current;
}
} // namespace

void setPlaybackLog(std::function<void(const QString &)> newSink)
{
    sink() = std::move(newSink);
}

void playbackLog(const QString &text)
{
    if (sink())
        sink()(text);
}
