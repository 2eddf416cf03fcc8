#include "speech/speaknow.h"

#include "platform/dialogservice.h"
#include "platform/speechengine.h"
#include "speech/speechaudiooutput.h"

#include <QAbstractButton>
#include <QDir>
#include <QTemporaryFile>

SpeakNow::SpeakNow(SpeechEngine &engine, SpeechAudioOutput &output, QObject *parent)
    : QObject(parent), m_engine(engine), m_output(output)
{
}

SpeakNow::~SpeakNow() = default;

void SpeakNow::attachButtons(QAbstractButton *speakBtn, QAbstractButton *stopBtn)
{
    m_speakBtn = speakBtn;
    m_stopBtn = stopBtn;
    setSpeaking(m_speaking);
}

void SpeakNow::SpeakBtn_Click()
{
    if (m_text.isEmpty()) {
        dialogs().showMessage(QStringLiteral("朗读内容不能为空"), QString());
        return;
    }
    QString error;
    const QByteArray wav = m_engine.synthesizeWav(m_text, &error);
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/tollanix-speech-XXXXXX.wav"));
    if (wav.isEmpty() || !file->open() || file->write(wav) != wav.size() || !file->flush()) {
        if (m_log)
            m_log(QStringLiteral("朗读失败: ") + (error.isEmpty() ? file->errorString() : error));
        return;
    }
    file->close();
    if (m_hooks.stopFades)
        m_hooks.stopFades();
    if (!m_speaking && m_hooks.mainVolume && m_hooks.setMainVolume) {
        m_savedVolume = m_hooks.mainVolume();
        m_hooks.setMainVolume(m_backgroundVolume);
    }
    m_replacing = true; // the end of a speech cut short is not this one's end
    m_output.stop();
    m_replacing = false;
    m_wav = std::move(file); // the player reads it until the speech ends
    setSpeaking(true);
    m_output.playFile(m_wav->fileName());
}

void SpeakNow::StopBtn_Click()
{
    if (!m_speaking)
        return;
    m_output.stop();
    finish();
}

void SpeakNow::playbackFinished()
{
    if (m_speaking && !m_replacing)
        finish();
}

void SpeakNow::finish()
{
    if (m_savedVolume >= 0 && m_hooks.setMainVolume)
        m_hooks.setMainVolume(m_savedVolume);
    m_savedVolume = -1;
    m_wav.reset();
    setSpeaking(false);
}

void SpeakNow::setSpeaking(bool speaking)
{
    const bool changed = m_speaking != speaking;
    m_speaking = speaking;
    if (m_speakBtn)
        m_speakBtn->setEnabled(!speaking);
    if (m_stopBtn)
        m_stopBtn->setEnabled(speaking);
    if (changed)
        Q_EMIT speakingChanged(speaking);
}
