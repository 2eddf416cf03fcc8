/*
 * Turns typed text into a top: "120" gives 120, "5000" gives 50, flagged.
 */
#include "captions/captiontop.h"

#include "store/leadingnumber.h"

CaptionTop checkCaptionTop(const QString &text)
{
    const int value = leadingInt(text.trimmed());
    if (value < 0 || value > 4096)
        return {50, true};
    return {value, false};
}
