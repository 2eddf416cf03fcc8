/*
 * Gathers what the console needs to speak one task: settings from the ini section and words from
 * the content file. The two numeric settings are checked first and the text second, and the voice
 * is filled only after both checks pass, so a refused read leaves the caller's values untouched.
 */
#include "speechtasks/speechtaskvoice.h"

#include "speechtasks/speechcontentfiles.h"
#include "speechtasks/speechtask.h"
#include "store/class1.h"
#include "store/leadingnumber.h"

#include <cmath>
#include <optional>

namespace {
// A whole number from a text that must be a number ("75", " 75.4 ").
std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // The limit of 1e9 keeps the rounded value within int; lround takes halves away from zero, so
    // 2.5 gives 3 and 75.4 gives 75.
    if (!ok || !std::isfinite(value) || std::abs(value) > 1e9)
        return std::nullopt;
    return int(std::lround(value));
}
} // namespace

SpeechScheduleTarget::Start SpeechTaskVoice::read(const Class1 &ttsIni, SpeechContentFiles &contents, int strindex,
                                                  const QString &strTTS_TaskName, SpeechTaskVoice &voice)
{
    const QString section = QStringLiteral("TTS%1").arg(strindex);
    const auto value = [&](SpeechTask::Key key) { return ttsIni.ReadString(section, SpeechTask::keyName(key)); };
    const std::optional<int> rate = wholeNumber(value(SpeechTask::Rate));
    const std::optional<int> textVolume = wholeNumber(value(SpeechTask::TxtVolume));
    if (!rate || !textVolume)
        return SpeechScheduleTarget::Start::Failed;
    const std::optional<QString> text = contents.readINIcnt(strTTS_TaskName);
    // Trimming serves the test only: text of nothing but blanks is refused, while other text is
    // stored below with its outer spaces.
    if (!text || text->trimmed().isEmpty())
        return SpeechScheduleTarget::Start::Unspeakable;
    voice.rate = *rate;
    voice.textVolume = *textVolume;
    voice.speaker = value(SpeechTask::Speaker);
    voice.backgroundMusic = value(SpeechTask::BGMusic);
    voice.backgroundVolume = value(SpeechTask::BGVolume);
    voice.tone = leadingInt(value(SpeechTask::Tone));
    voice.frequency = leadingInt(value(SpeechTask::Frequency));
    voice.text = *text;
    return SpeechScheduleTarget::Start::Started;
}
