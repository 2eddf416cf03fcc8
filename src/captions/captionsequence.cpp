/*
 * Steps through a numbered list by one index that start, rePlay and orderTick share, while
 * orderTick also counts minutes.
 */
#include "captions/captionsequence.h"

int CaptionSequence::start()
{
    captionIndex = 1;
    return 1;
}

// With 3 items and the index at 1, successive calls return 1, 2, 3 and then 1 again.
int CaptionSequence::rePlay(int itemCount)
{
    if (captionIndex > 0 && captionIndex < itemCount)
        return captionIndex++;
    if (captionIndex == itemCount && itemCount > 0) {
        captionIndex = 1;
        return itemCount;
    }
    captionIndex = 1;
    return 0;
}

bool CaptionSequence::passEndAdvances(CaptionMode mode, int switchMinutes)
{
    return mode == CaptionMode::Loop && switchMinutes == 0;
}

CaptionSequence::OrderStep CaptionSequence::orderTick(CaptionMode mode, int switchTime, int itemCount)
{
    OrderStep step;
    if (switchTime <= 0 || mode == CaptionMode::Timed || (mode == CaptionMode::Once && captionIndex > itemCount)) {
        switchMinutes = 0;
        step.stopTimer = true;
        return step;
    }
    ++switchMinutes;
    if (mode == CaptionMode::Loop) {
        if (switchMinutes >= switchTime) {
            switchMinutes = 0;
            step.show = rePlay(itemCount);
        }
        return step;
    }
    // With 2 items, minutes 1 and 2 show items 1 and 2, and minute 3 falls through to hide.
    if (switchMinutes <= itemCount) {
        step.show = rePlay(itemCount);
        return step;
    }
    switchMinutes = 0;
    step.stopTimer = true;
    step.hideCaption = true;
    return step;
}
