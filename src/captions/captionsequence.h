#pragma once

// Which caption shows when, in loop and once mode. Items are numbered 1 to
// n in the grid's order; a returned item of 0 means nothing is shown.
enum class CaptionMode { Timed = 0, Loop = 1, Once = 2 };

class CaptionSequence {
public:
    // A start in loop or once mode shows item 1 and leaves the index at 1,
    // so the first advance shows item 1 once more.
    int start();

    // The advance (rePlay): the item at the index, the index moving on and
    // wrapping after the last; an index beyond the list shows nothing and
    // goes back to 1.
    int rePlay(int itemCount);

    // Whether the end of a pass advances (loop mode without a switch time)
    // or starts the same item again.
    static bool passEndAdvances(CaptionMode mode, int switchMinutes);

    // One minute of the switching timer.
    struct OrderStep {
        bool stopTimer = false;
        int show = 0;             // item to start at once, 0 for none
        bool hideCaption = false; // once mode has shown every item
    };
    // Loop mode switches when the count reaches or passes the switch time,
    // so lowering the switch time below the count switches at the next
    // minute. Once mode shows one item a minute and then hides the caption.
    // The timer stops itself without a switch time, in timed mode, and in
    // once mode when the index lies beyond the list.
    OrderStep orderTick(CaptionMode mode, int switchTime, int itemCount);

    int captionIndex = 1;
    int switchMinutes = 0;
};
