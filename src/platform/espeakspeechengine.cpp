#include "platform/espeakspeechengine.h"

#include "platform/wavfile.h"


#include <espeak-ng/speak_lib.h>

namespace {
// espeak-ng has one engine per process; it is set up on first use.
int engineSampleRate()
{
    static const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    return rate;
}

int collectSamples(short *samples, int count, espeak_EVENT *events)
{
    auto *pcm = static_cast<QByteArray *>(events ? events->user_data : nullptr);
    if (pcm && samples && count > 0)
        pcm->append(reinterpret_cast<const char *>(samples), qsizetype(count) * qsizetype(sizeof(short)));
    return 0;
}

} // namespace

EspeakSpeechEngine::EspeakSpeechEngine(QString language, int wordsPerMinute)
    : m_language(std::move(language)), m_rate(wordsPerMinute)
{
}

QByteArray EspeakSpeechEngine::synthesizeWav(const QString &text, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    const int sampleRate = engineSampleRate();
    if (sampleRate <= 0)
        return fail(QStringLiteral("语音引擎无法启动"));
    const QByteArray language = m_language.toUtf8();
    espeak_VOICE voice{};
    voice.languages = language.constData();
    if (espeak_SetVoiceByProperties(&voice) != EE_OK)
        return fail(QStringLiteral("找不到语音: ") + m_language);
    espeak_SetParameter(espeakRATE, m_rate, 0);
    espeak_SetSynthCallback(collectSamples);

    QByteArray pcm;
    const QByteArray utf8 = text.toUtf8();
    const espeak_ERROR result = espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, &pcm);
    if (result != EE_OK || espeak_Synchronize() != EE_OK)
        return fail(QStringLiteral("语音合成失败"));
    if (pcm.isEmpty())
        return fail(QStringLiteral("语音合成没有声音"));
    return wavFromPcm16(pcm, sampleRate);
}

