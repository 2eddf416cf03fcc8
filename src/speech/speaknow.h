#pragma once

#include <QObject>
#include <QString>

#include <functional>

class SpeechVoice;

// The speak-now sequence, for now its least form: it hands the text of
// MainTxtBox to the voice with the console's speak flags, with the main
// music lowered to the background volume while it speaks and raised back
// when the voice's stream ends or the speech is stopped.
class SpeakNow : public QObject {
    Q_OBJECT
public:
    // What the sequence needs of the main player; unset hooks are skipped.
    struct MusicHooks {
        std::function<void()> stopFades;        // both fade timers off
        std::function<int()> mainVolume;        // MainForm1.Slider1
        std::function<void(int)> setMainVolume; // the main player's volume
    };
    // What it needs of the console.
    struct ConsoleHooks {
        std::function<void(bool speaking)> updateSpeakControls;
        std::function<void(const QString &message, const QString &detail)> addDebugText;
        std::function<int()> speakFlags;
    };

    explicit SpeakNow(SpeechVoice &voice, QObject *parent = nullptr);

    void setMusicHooks(MusicHooks hooks) { m_hooks = std::move(hooks); }
    void setConsoleHooks(ConsoleHooks hooks) { m_console = std::move(hooks); }
    // The main volume while speaking (txtBG_path empty: the music plays on lowered).
    void setBackgroundVolume(int volume) { m_backgroundVolume = volume; }
    // Where a failed speak request goes (the message log).
    void setLogger(std::function<void(const QString &)> logger) { m_log = std::move(logger); }

    // MainTxtBox.
    void setText(const QString &text) { m_text = text; }
    QString text() const { return m_text; }

    bool isSpeaking() const { return m_speaking; }

    // Speaks the text; an empty text shows "朗读内容不能为空" and speaks nothing.
    void SpeakBtn_Click();
    // Stops the speech.
    void StopBtn_Click();
    // The voice's stream has ended.
    void streamEnded();

Q_SIGNALS:
    void speakingChanged(bool speaking);

private:
    void setSpeaking(bool speaking);
    void finish();
    void debug(const QString &message, const QString &detail = QString());

    SpeechVoice &m_voice;
    MusicHooks m_hooks;
    ConsoleHooks m_console;
    std::function<void(const QString &)> m_log;
    QString m_text;
    int m_backgroundVolume = 0;
    int m_savedVolume = -1;
    bool m_speaking = false;
};
