#pragma once

#include <QDateTime>
#include <QString>

// The rewrites that the speak-now sequence applies to the text of MainTxtBox
// before it speaks it. Each takes the box's text and returns the new text.
namespace SpeakText {

// The placeholders replaced, exact and case-sensitive, in this order:
// "%Time" by the spoken time ("早上9:05", "下午3:05", "晚上8:00"),
// "%Week" and "%week" by the weekday ("星期一" to "星期日"),
// "%Date" and "%date" by the date "yyyy-MM-dd".
QString Dt_Check(QString text, const QDateTime &now);

struct Compose {
    QString text; // the box's text afterwards
    bool isFile;  // the text names a .wav file the voice plays
};
// A text holding ".wav" (any letter case) loses its line breaks and its
// outer blanks; it names a file when it then ends in ".wav". Any other text
// is left as it is.
Compose isCompose(const QString &text);

// "，" and "：" made half-width, then Simplified characters made Traditional,
// for the Cantonese voice. error as TraditionalChinese::fromSimplified.
QString GBtoBig5(QString text, QString *error = nullptr);

} // namespace SpeakText
