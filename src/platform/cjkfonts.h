#pragma once

// Lets the forerunner's face names "宋体" and "黑体" (and their Latin names)
// draw with the Chinese fonts installed here. Stored names stay as they are.
void installCjkFontSubstitutes();
