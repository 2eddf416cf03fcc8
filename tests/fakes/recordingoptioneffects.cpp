/*
 * Latches loadingFlagEverClear at the first call that arrives while settingsLoading is false;
 * later calls never reset it.
 */
#include "fakes/recordingoptioneffects.h"

#include "common/stationglobals.h"

void RecordingSpeechTarget::record(const QString &line)
{
    calls << line;
    if (!settingsLoading)
        loadingFlagEverClear = true;
}
