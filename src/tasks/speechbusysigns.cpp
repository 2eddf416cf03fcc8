/*
 * One sign out of three is enough to count as busy.
 */
#include "tasks/speechbusysigns.h"

bool speechBusy(const SpeechBusySigns &signs)
{
    return signs.stopEnabled() || signs.afterSpeechTimerActive() || signs.backgroundPlaying();
}
