#pragma once

#include <QString>

// A caption is one line of at most 255 code-page bytes (a Chinese character
// counts 2).
namespace CaptionText {

inline constexpr int TooLongBytes = 256;

bool tooLong(QStringView text);

// The text without line breaks and tabs, which a pasted text may bring and
// a caption cannot hold.
QString oneLine(QString text);

} // namespace CaptionText
