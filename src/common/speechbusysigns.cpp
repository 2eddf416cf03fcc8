/*
 * Tests the four signs in turn, stopping at the first that shows.
 */
#include "common/speechbusysigns.h"

bool speechBusy(const SpeechBusySigns &signs)
{
    return signs.stopEnabled() || signs.afterSpeechTimerActive() || signs.backgroundPlaying() ||
           signs.speechWorkRunning();
}
