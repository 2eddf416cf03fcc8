#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The voice the speech console speaks with: a list of voices, the chosen
// voice, rate and volume, asynchronous speaking with the console's flags,
// and ten events, each fired when the sound reaches it. Stream positions are
// byte offsets in the 16-bit mono sound; text positions and lengths are in
// the UTF-16 characters of the text spoken.
class SpeechVoice : public QObject {
    Q_OBJECT
public:
    enum SpeakFlag {
        FlagsAsync = 1,
        PurgeBeforeSpeak = 2,
        IsFilename = 4,
        IsXML = 8,
        IsNotXML = 16,
        PersistXML = 32,
        NLPSpeakPunc = 64,
    };

    using QObject::QObject;

    // Descriptions of the installed voices; their index is the voice's token.
    virtual QStringList voices() const = 0;
    virtual int voiceIndex() const = 0;
    // Makes the voice at index the speaking voice; false with the reason.
    virtual bool setVoice(int index, QString *error) = 0;

    // -10 to 10, used from the next speaking on.
    virtual int rate() const = 0;
    virtual void setRate(int rate) = 0;
    // 0 to 100, applied at once, also to a speech that sounds.
    virtual int volume() const = 0;
    virtual void setVolume(int volume) = 0;

    // Starts speaking the text (or the named WAV with IsFilename) and returns
    // the new stream's number; 0 on failure, with the reason. Without
    // PurgeBeforeSpeak a speech in progress is finished first.
    virtual int speak(const QString &text, int flags, QString *error) = 0;
    // Drops every speech, sounding or waiting; no later event of them fires.
    virtual void purge() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Moves count sentences on (back when negative); the number moved, or -1
    // with the reason.
    virtual int skipSentences(int count, QString *error) = 0;

    // Speaks text with the voice, rate, volume and flags into the WAV file at
    // path in the output format of formatCode, away from the caller's thread;
    // the file is replaced only by a complete one. waveWritten follows, with
    // an empty error once every byte is written. False with the reason when
    // it cannot begin.
    virtual bool synthesizeWave(const QString &text, int flags, int formatCode, const QString &path, QString *error)
    {
        Q_UNUSED(text)
        Q_UNUSED(flags)
        Q_UNUSED(formatCode)
        Q_UNUSED(path)
        if (error)
            *error = QStringLiteral("该语音不能写入文件");
        return false;
    }

    // Descriptions of the audio outputs, in the player layer's order.
    virtual QStringList audioOutputs() const = 0;
    // Speaks to output index from the next speech on; -1 is the default output.
    virtual bool setAudioOutput(int index, QString *error) = 0;

Q_SIGNALS:
    void StartStream(int streamNumber, qint64 streamPosition);
    void EndStream(int streamNumber, qint64 streamPosition);
    void Word(int streamNumber, qint64 streamPosition, int characterPosition, int length);
    void Sentence(int streamNumber, qint64 streamPosition, int characterPosition, int length);
    void Viseme(int streamNumber, qint64 streamPosition, int duration, int nextVisemeId, int feature,
                int currentVisemeId);
    void VoiceChange(int streamNumber, qint64 streamPosition, const QString &voiceDescription);
    void Phoneme(int streamNumber, qint64 streamPosition, const QString &nextPhoneId, int feature,
                 const QString &currentPhoneId);
    void Bookmark(int streamNumber, qint64 streamPosition, const QString &bookmark, int bookmarkId);
    void AudioLevel(int streamNumber, qint64 streamPosition, int audioLevel);
    void waveWritten(const QString &error);
    // espeak-ng has no engine-private data: this one never fires.
    void EnginePrivate(int streamNumber, qint64 streamPosition, qint64 engineData);
};
