#pragma once

#include <QStringView>

// The whole number at the start of a text ("12abc" gives 12, "-3" gives -3),
// 0 when the text does not begin with one; clamped to the int range.
int leadingInt(QStringView text);
