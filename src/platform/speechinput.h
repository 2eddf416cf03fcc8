#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The text as espeak-ng is given it, with the way back from espeak-ng's
// character positions to the text box's. With the XML flag, a text holding
// one of the tags the station knows (silence, bookmark, rate, volume, pitch)
// is translated to SSML: <silence msec="n"/> becomes a break, <bookmark
// mark="x"/> a mark, rate, volume and pitch become prosody. Any other text
// is read as written, so a typed "<" or "&" is spoken as it stands.
struct SpeechInput {
    QByteArray utf8;
    bool ssml = false;
    // For each character espeak-ng counts (code points of utf8), the UTF-16
    // offset in the original text it came from; one more entry for the end.
    QList<int> origin;

    static SpeechInput prepare(const QString &text, bool xml);

    struct Range {
        int start = 0;
        int length = 0;
    };
    // espeak-ng's position (counted from 1) and length in characters, as a
    // UTF-16 range of the original text.
    Range textRange(int espeakPosition, int espeakLength) const;
};
