#pragma once

#include "platform/numeralreading.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The text as espeak-ng is given it, with the way back from espeak-ng's
// character positions to the text box's. With the XML flag, a text holding
// one of the tags the station knows (silence, bookmark, rate, volume, pitch)
// is translated to SSML: <silence msec="n"/> becomes a break, <bookmark
// mark="x"/> a mark, rate, volume and pitch become prosody. Any other text
// is read as written, so a typed "<" or "&" is spoken as it stands. For a
// Chinese voice, times and dates in digits are given as Chinese numerals;
// positions still point into the text as written.
struct SpeechInput {
    QByteArray utf8;
    bool ssml = false;
    // For each character espeak-ng counts (code points of utf8), the UTF-16
    // offset in the original text it came from; one more entry for the end.
    QList<int> origin;
    // The numeral rewriting the origins point into, when there is one.
    std::optional<NumeralReading> numerals;

    // How an espeak-ng voice reads digits: the Chinese voices hear times and
    // dates as numerals, the Cantonese one in Traditional characters.
    enum class Numerals { Digits, Chinese, Traditional };
    static Numerals numeralsOf(const QString &engineVoice);

    static SpeechInput prepare(const QString &text, bool xml, Numerals numerals = Numerals::Digits);

    struct Range {
        int start = 0;
        int length = 0;
    };
    // espeak-ng's position (counted from 1) and length in characters, as a
    // UTF-16 range of the original text.
    Range textRange(int espeakPosition, int espeakLength) const;
};
