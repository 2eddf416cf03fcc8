#include "speech/speaknow.h"

#include "platform/dialogservice.h"
#include "platform/speechvoice.h"

SpeakNow::SpeakNow(SpeechVoice &voice, QObject *parent) : QObject(parent), m_voice(voice) {}

void SpeakNow::SpeakBtn_Click()
{
    if (m_text.isEmpty()) {
        dialogs().showMessage(QStringLiteral("朗读内容不能为空"), QString());
        return;
    }
    debug(QStringLiteral("Speak"));
    const int flags = m_console.speakFlags ? m_console.speakFlags() : SpeechVoice::FlagsAsync;
    QString error;
    // A new speech replaces the one in progress: its end is not this one's.
    if (flags & SpeechVoice::PurgeBeforeSpeak)
        m_voice.purge();
    if (m_voice.speak(m_text, flags, &error) == 0) {
        debug(QStringLiteral("Speak Error: "), error);
        if (m_log)
            m_log(QStringLiteral("朗读失败: ") + error);
        if (!m_speaking)
            setSpeaking(false);
        return;
    }
    if (m_hooks.stopFades)
        m_hooks.stopFades();
    if (!m_speaking && m_hooks.mainVolume && m_hooks.setMainVolume) {
        m_savedVolume = m_hooks.mainVolume();
        m_hooks.setMainVolume(m_backgroundVolume);
    }
    setSpeaking(true);
}

void SpeakNow::StopBtn_Click()
{
    debug(QStringLiteral("Stop"));
    m_voice.purge();
    if (m_speaking)
        finish();
}

void SpeakNow::streamEnded()
{
    if (m_speaking)
        finish();
}

void SpeakNow::finish()
{
    if (m_savedVolume >= 0 && m_hooks.setMainVolume)
        m_hooks.setMainVolume(m_savedVolume);
    m_savedVolume = -1;
    setSpeaking(false);
}

void SpeakNow::setSpeaking(bool speaking)
{
    const bool changed = m_speaking != speaking;
    m_speaking = speaking;
    if (m_console.updateSpeakControls)
        m_console.updateSpeakControls(speaking);
    if (changed)
        Q_EMIT speakingChanged(speaking);
}

void SpeakNow::debug(const QString &message, const QString &detail)
{
    if (m_console.addDebugText)
        m_console.addDebugText(message, detail);
}
