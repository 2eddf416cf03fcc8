/*
 * Makes a whole WAV in memory: it prepares the text, blocks until the engine has synthesised it,
 * then wraps or converts the PCM.
 */
#include "platform/espeakspeechengine.h"

#include "platform/espeakengine.h"
#include "platform/speechaudioformat.h"
#include "platform/speechinput.h"
#include "platform/wavfile.h"

EspeakSpeechEngine::EspeakSpeechEngine(QString voice, int wordsPerMinute)
    : m_voice(std::move(voice)),
      m_rate(wordsPerMinute)
{
}

QByteArray EspeakSpeechEngine::synthesizeWav(const QString &text, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    EspeakEngine::Request request;
    request.utf8 = SpeechInput::prepare(text, false, SpeechInput::numeralsOf(m_voice)).utf8;
    request.voice = m_voice;
    request.wordsPerMinute = m_rate;
    // Nobody takes events here, so none are collected.
    request.events = false;
    const auto synthesis = EspeakEngine::instance().run(request);
    if (!synthesis->error().isEmpty())
        return fail(synthesis->error());
    const QByteArray pcm = synthesis->pcm()->peek(0, synthesis->pcm()->size());
    // A synthesis can succeed without sound; that counts as a failure, not as an empty WAV.
    if (pcm.isEmpty())
        return fail(QStringLiteral("语音合成没有声音"));
    const int rate = EspeakEngine::instance().sampleRate();
    // A code without a format gives null and falls through to the engine's own format.
    if (const SpeechAudioFormat *format = speechAudioFormat(m_format))
        return wavInFormat(pcm, rate, *format, error);
    return wavFromPcm16(pcm, rate);
}
