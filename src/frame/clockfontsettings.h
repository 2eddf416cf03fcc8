#pragma once

#include "common/storedfont.h"

// The overlay clock's font as stored in [时间字体] of 【CONTROL】.ini; fields
// after the first unusable one (from the size on) are absent, so the clock
// keeps its own.
using ClockFontSettings = StoredFont;
