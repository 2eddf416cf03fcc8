/*
 * Logs speech-target calls in order and latches whether one arrived while settingsLoading was
 * false.
 */
#include "recordingoptioneffects.h"

#include "frame/stationglobals.h"

void RecordingSpeechTarget::record(const QString &line)
{
    calls << line;
    if (!settingsLoading)
        loadingFlagEverClear = true;
}
