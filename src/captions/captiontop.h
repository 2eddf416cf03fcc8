#pragma once

#include <QString>

// The caption's top edge as typed into the caption window: the whole number
// the text begins with (0 when none). Outside 0 to 4096 the box is to show
// "50" again and say "数值超出".
struct CaptionTop {
    int top = 50;
    bool outOfRange = false;
};

CaptionTop checkCaptionTop(const QString &text);
