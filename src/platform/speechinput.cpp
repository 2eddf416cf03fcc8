/*
 * Turns a text into UTF-8 for espeak-ng while recording where each code point came from. prepare()
 * may rewrite numerals first, then either copies the text or replaces its tags with SSML; all
 * output goes through appendAt() or appendOriginal(), which keep the text and the origin list in
 * step. textRange() later reads that list, and the numeral rewriting if there is one, to lead a
 * reported position back to the written text.
 */
#include "platform/speechinput.h"

#include <QRegularExpression>

#include <cmath>

namespace {
const QRegularExpression &knownTag()
{
    // The closing word boundary keeps a longer name such as "<rated>" from counting, while "</
    // Rate" does count.
    static const QRegularExpression tag(QStringLiteral("<\\s*/?\\s*(silence|bookmark|rate|volume|pitch)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    return tag;
}

QString attribute(const QString &tag, const QString &name)
{
    // The leading word boundary keeps a search for speed from matching inside absspeed. A missing
    // attribute comes back empty, which the callers' toInt() turns into 0.
    const QRegularExpression pattern(QStringLiteral("\\b%1\\s*=\\s*[\"']([^\"']*)[\"']").arg(name),
                                     QRegularExpression::CaseInsensitiveOption);
    return pattern.match(tag).captured(1);
}

QString escaped(const QString &value)
{
    return value.toHtmlEscaped();
}

// One station tag as SSML; closes are counted so every opened prosody ends.
QString translateTag(const QString &tag, int &openProsody)
{
    static const QRegularExpression nameOf(QStringLiteral("^<\\s*(/?)\\s*([a-zA-Z]+)"));
    const QRegularExpressionMatch match = nameOf.match(tag);
    const bool closing = !match.captured(1).isEmpty();
    const QString name = match.captured(2).toLower();
    if (name == QLatin1String("silence"))
        return QStringLiteral("<break time=\"%1ms\"/>").arg(attribute(tag, QStringLiteral("msec")).toInt());
    if (name == QLatin1String("bookmark"))
        return QStringLiteral("<mark name=\"%1\"/>").arg(escaped(attribute(tag, QStringLiteral("mark"))));
    if (name != QLatin1String("rate") && name != QLatin1String("volume") && name != QLatin1String("pitch"))
        return QString(); // a tag espeak-ng has no use for
    // Names are not matched up: a closing rate, volume or pitch tag ends the prosody opened last.
    // With none open it yields nothing, as a stray close would make the SSML malformed.
    if (closing) {
        if (openProsody == 0)
            return QString();
        --openProsody;
        return QStringLiteral("</prosody>");
    }
    QString prosody;
    if (name == QLatin1String("rate")) {
        // The absolute attribute wins when it is present and not empty.
        const int speed = attribute(tag, QStringLiteral("absspeed")).isEmpty()
                              ? attribute(tag, QStringLiteral("speed")).toInt()
                              : attribute(tag, QStringLiteral("absspeed")).toInt();
        // An exponential scale from a third to three times the normal rate: -10 gives 33%, 0 gives
        // 100%, 5 gives 173% and 10 gives 300%.
        prosody = QStringLiteral("rate=\"%1%\"").arg(qRound(100 * std::pow(3.0, qBound(-10, speed, 10) / 10.0)));
    } else if (name == QLatin1String("volume")) {
        prosody = QStringLiteral("volume=\"%1%\"").arg(qBound(0, attribute(tag, QStringLiteral("level")).toInt(), 100));
    } else {
        const int middle = attribute(tag, QStringLiteral("absmiddle")).isEmpty()
                               ? attribute(tag, QStringLiteral("middle")).toInt()
                               : attribute(tag, QStringLiteral("absmiddle")).toInt();
        // The sign is written even for a rise, since SSML takes a signed percentage as a relative
        // change: -3 gives "-30%", 15 is bounded to "+100%".
        prosody =
            QStringLiteral("pitch=\"%1%2%\"").arg(middle < 0 ? "-" : "+").arg(std::abs(qBound(-10, middle, 10)) * 10);
    }
    // An empty rate, volume or pitch tag holds to the end of the text.
    ++openProsody;
    return QStringLiteral("<prosody %1>").arg(prosody);
}

// Appends text whose characters all stand for the original offset at.
void appendAt(QString &out, QList<int> &origin, const QString &text, int at)
{
    out += text;
    // A surrogate pair is two UTF-16 units but one code point, so only its first half gets an
    // entry. An entry for both would shift every later position by one.
    for (int i = 0; i < text.size(); ++i) {
        if (!text.at(i).isLowSurrogate())
            origin.append(at);
    }
}

// Appends a stretch of the original text, character by character.
void appendOriginal(QString &out, QList<int> &origin, const QString &text, int from, int to)
{
    for (int i = from; i < to; ++i) {
        out += text.at(i);
        if (!text.at(i).isLowSurrogate())
            origin.append(i);
    }
}
} // namespace

SpeechInput::Numerals SpeechInput::numeralsOf(const QString &engineVoice)
{
    if (engineVoice.startsWith(QLatin1String("yue"), Qt::CaseInsensitive))
        return Numerals::Traditional;
    if (engineVoice.startsWith(QLatin1String("cmn"), Qt::CaseInsensitive))
        return Numerals::Chinese;
    return Numerals::Digits;
}

SpeechInput SpeechInput::prepare(const QString &written, bool xml, Numerals numerals)
{
    SpeechInput input;
    if (numerals != Numerals::Digits)
        input.numerals.emplace(written, numerals == Numerals::Traditional);
    // From here on the origins are offsets in the rewritten text, if there is one, not in the
    // written one.
    const QString &text = input.numerals ? input.numerals->text() : written;
    QString out;
    if (!xml || !text.contains(knownTag())) {
        appendOriginal(out, input.origin, text, 0, int(text.size()));
    } else {
        input.ssml = true;
        static const QRegularExpression anyTag(QStringLiteral("<[^<>]*>"));
        int openProsody = 0;
        int at = 0;
        // These 7 characters get entries too, because espeak-ng's positions count them: position 8
        // is the first one after the tag.
        appendAt(out, input.origin, QStringLiteral("<speak>"), 0);
        for (QRegularExpressionMatchIterator it = anyTag.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch tag = it.next();
            appendOriginal(out, input.origin, text, at, int(tag.capturedStart()));
            // The replacement points to where the tag began; a tag translated to nothing adds no
            // entry.
            appendAt(out, input.origin, translateTag(tag.captured(), openProsody), int(tag.capturedStart()));
            at = int(tag.capturedEnd());
        }
        appendOriginal(out, input.origin, text, at, int(text.size()));
        QString closing;
        for (; openProsody > 0; --openProsody)
            closing += QStringLiteral("</prosody>");
        appendAt(out, input.origin, closing + QStringLiteral("</speak>"), int(text.size()));
    }
    // The extra entry gives a range that reaches the last character an end to subtract from, and
    // keeps the list from being empty for an empty text.
    input.origin.append(int(text.size()));
    input.utf8 = out.toUtf8();
    return input;
}

SpeechInput::Range SpeechInput::textRange(int espeakPosition, int espeakLength) const
{
    const int last = int(origin.size()) - 1;
    const int first = qBound(0, espeakPosition - 1, last);
    // Both ends are bounded to the list. For a plain "abc" the origins are 0, 1, 2, 3; position 2
    // with length 5 gives first 1 and end 3, so start 1 and length 2.
    const int end = qBound(first, first + qMax(0, espeakLength), last);
    if (!numerals)
        return {origin[first], origin[end] - origin[first]};
    const NumeralReading::Range written = numerals->originalRange(origin[first], origin[end] - origin[first]);
    return {int(written.start), int(written.length)};
}
