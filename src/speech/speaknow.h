#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QAbstractButton;
class QTemporaryFile;
class SpeechAudioOutput;
class SpeechEngine;

// The speak-now sequence, for now its least form: it speaks the text of
// MainTxtBox by synthesising it to a WAV and playing that through the
// station's player, with the main music lowered to the background volume
// while it speaks and raised back afterwards. While it speaks SpeakBtn is
// disabled and StopBtn enabled.
class SpeakNow : public QObject {
    Q_OBJECT
public:
    // What the sequence needs of the main player; unset hooks are skipped.
    struct MusicHooks {
        std::function<void()> stopFades;        // both fade timers off
        std::function<int()> mainVolume;        // MainForm1.Slider1
        std::function<void(int)> setMainVolume; // the main player's volume
    };

    SpeakNow(SpeechEngine &engine, SpeechAudioOutput &output, QObject *parent = nullptr);
    ~SpeakNow() override;

    void setMusicHooks(MusicHooks hooks) { m_hooks = std::move(hooks); }
    // The main volume while speaking (txtBG_path empty: the music plays on lowered).
    void setBackgroundVolume(int volume) { m_backgroundVolume = volume; }
    // Where synthesis failures go (the message log).
    void setLogger(std::function<void(const QString &)> logger) { m_log = std::move(logger); }
    // SpeakBtn and StopBtn, which show the busy signs.
    void attachButtons(QAbstractButton *speakBtn, QAbstractButton *stopBtn);

    // MainTxtBox.
    void setText(const QString &text) { m_text = text; }
    QString text() const { return m_text; }

    bool isSpeaking() const { return m_speaking; }

    // Speaks the text; an empty text shows "朗读内容不能为空" and speaks nothing.
    void SpeakBtn_Click();
    // Stops the speech.
    void StopBtn_Click();
    // The player reports the end of the speech.
    void playbackFinished();

Q_SIGNALS:
    void speakingChanged(bool speaking);

private:
    void setSpeaking(bool speaking);
    void finish();

    SpeechEngine &m_engine;
    SpeechAudioOutput &m_output;
    MusicHooks m_hooks;
    std::function<void(const QString &)> m_log;
    QPointer<QAbstractButton> m_speakBtn;
    QPointer<QAbstractButton> m_stopBtn;
    std::unique_ptr<QTemporaryFile> m_wav;
    QString m_text;
    int m_backgroundVolume = 0;
    int m_savedVolume = -1;
    bool m_speaking = false;
    bool m_replacing = false;
};
