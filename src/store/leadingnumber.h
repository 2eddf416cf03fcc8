#pragma once

#include <QStringView>

// The whole number at the start of a text ("12abc" gives 12, "-3" gives -3),
// 0 when the text does not begin with one; clamped to the int range.
int leadingInt(QStringView text);

// The number at the start of a text with its fraction ("1.5abc" gives 1.5,
// "-.5" gives -0.5), 0 when the text does not begin with one. Only decimal
// digits count; no exponent.
double leadingNumber(QStringView text);
