/*
 * Relays speech events as text. The constructor hooks ten signals of the given voice, and each
 * handler builds a string list in one go and sends it out through the event signal. Nothing is
 * stored between events, so the lists come out in the order the handlers run, and a listener
 * connected later gets only what follows.
 */
#include "speech/voiceeventtext.h"

#include "platform/speechvoice.h"

namespace {
// Integer arguments, int included, widen to this overload and print as signed decimals:
// field("StreamPos", 1200) gives "StreamPos=1200".
QString field(const char *name, qint64 value)
{
    return QString::fromLatin1(name) + QLatin1Char('=') + QString::number(value);
}

// The value goes in unescaped and may hold "=" itself, so only the first "=" ends the name. An
// empty value leaves "Token=".
QString field(const char *name, const QString &value)
{
    return QString::fromLatin1(name) + QLatin1Char('=') + value;
}
} // namespace

VoiceEventText::VoiceEventText(SpeechVoice &voice, QObject *parent)
    : QObject(parent)
{
    // Passing this as the context ends the connection when either object is destroyed, so the
    // captured pointer is not used afterwards.
    connect(&voice, &SpeechVoice::StartStream, this, [this](int n, qint64 p) {
        Q_EMIT event({QStringLiteral("StartStream"), field("StreamNum", n), field("StreamPos", p)});
    });
    connect(&voice, &SpeechVoice::EndStream, this, [this](int n, qint64 p) {
        Q_EMIT event({QStringLiteral("EndStream"), field("StreamNum", n), field("StreamPos", p)});
    });
    connect(&voice, &SpeechVoice::Word, this, [this](int n, qint64 p, int position, int length) {
        Q_EMIT event({QStringLiteral("Word"), field("StreamNum", n), field("StreamPos", p), field("Pos", position),
                      field("Length", length)});
    });
    connect(&voice, &SpeechVoice::Sentence, this, [this](int n, qint64 p, int position, int length) {
        Q_EMIT event({QStringLiteral("Sentence"), field("StreamNum", n), field("StreamPos", p), field("Pos", position),
                      field("Length", length)});
    });
    connect(&voice, &SpeechVoice::Viseme, this,
            [this](int n, qint64 p, int duration, int nextViseme, int feature, int currentViseme) {
                Q_EMIT event({QStringLiteral("Viseme"), field("StreamNum", n), field("StreamPos", p),
                              field("Duration", duration), field("VisemeType", nextViseme), field("Feature", feature),
                              field("VisemeId", currentViseme)});
            });
    connect(&voice, &SpeechVoice::VoiceChange, this, [this](int n, qint64 p, const QString &description) {
        Q_EMIT event(
            {QStringLiteral("VoiceChange"), field("StreamNum", n), field("StreamPos", p), field("Token", description)});
    });
    connect(&voice, &SpeechVoice::Phoneme, this,
            [this](int n, qint64 p, const QString &next, int feature, const QString &current) {
                // From here on the labels read StreamNumber and StreamPosition, where the six
                // events above use StreamNum and StreamPos. Anything that looks fields up by label
                // must know both spellings.
                Q_EMIT event({QStringLiteral("Phoneme"), field("StreamNumber", n), field("StreamPosition", p),
                              field("NextPhoneId", next), field("Feature", feature), field("CurrentPhoneId", current)});
            });
    connect(&voice, &SpeechVoice::Bookmark, this, [this](int n, qint64 p, const QString &bookmark, int id) {
        Q_EMIT event({QStringLiteral("BookMark"), field("StreamNumber", n), field("StreamPosition", p),
                      field("Bookmark", bookmark), field("BookmarkId", id)});
    });
    connect(&voice, &SpeechVoice::AudioLevel, this, [this](int n, qint64 p, int level) {
        Q_EMIT event({QStringLiteral("AudioLevel"), field("StreamNumber", n), field("StreamPosition", p),
                      field("AudioLevel", level)});
    });
    connect(&voice, &SpeechVoice::EnginePrivate, this, [this](int n, qint64 p, qint64 engineData) {
        // The engine's value is printed as a plain number and never followed as a pointer.
        Q_EMIT event({QStringLiteral("EnginePrivate"), field("StreamNumber", n), field("StreamPosition", p),
                      field("lParam", engineData)});
    });
}
