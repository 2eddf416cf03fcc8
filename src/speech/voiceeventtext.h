#pragma once

#include <QObject>
#include <QStringList>

class SpeechVoice;

// Turns each event of a voice into the fields the hidden console's event
// log shows: the event's name first, then name=value of each argument.
class VoiceEventText : public QObject {
    Q_OBJECT
public:
    explicit VoiceEventText(SpeechVoice &voice, QObject *parent = nullptr);

Q_SIGNALS:
    void event(const QStringList &fields);
};
