/*
 * Notes a call, and whether it came while settings were not loading.
 */
#include "fakes/recordingoptioneffects.h"

void RecordingSpeechTarget::record(const QString &line)
{
    calls << line;
    // One call outside loading sets the flag, and nothing here resets it.
    if (!loadState.loading())
        loadingFlagEverClear = true;
}
