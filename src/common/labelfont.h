#pragma once

#include "platform/dialogservice.h"

class QLabel;

// A label's font and text colour as a font choice, and back. Labels are
// drawn without antialiasing, so on the colour-keyed overlay no edge pixel
// blends into the key colour.
FontChoice labelFontChoice(const QLabel *label);
void applyLabelFont(QLabel *label, const FontChoice &choice);
