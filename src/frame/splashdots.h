#pragma once

#include <QString>

// The splash window's "please wait" text with its cycling dots.
namespace SplashDots {

// The dot count after one tick: 1, 2, 3, then 0 (a tick that leaves the text
// as it was), then 1 again.
int nextCount(int count);

// The text for a count of 1 to 3: the start-delay wording while the start
// delay runs, the loading wording otherwise, then that many dots.
QString text(int count, bool startDelayRunning);

} // namespace SplashDots
