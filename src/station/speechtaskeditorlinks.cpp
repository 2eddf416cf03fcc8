/*
 * Serves the speech task editor by reaching through the station to the speech window, the music
 * picker and the dialogs. Nothing is held but the station reference, so voice names and the busy
 * state are read afresh at each call. The editor works with display names while the engine has its
 * own, and two of the methods translate between them.
 */
#include "station/speechtaskeditorlinks.h"

#include "common/speechbusysigns.h"
#include "platform/dialogservice.h"
#include "speech/afterspeechcontrol.h"
#include "speech/frmbgmusic.h"
#include "speech/speechfiles.h"
#include "speech/ttsappmain.h"
#include "speechtasks/speechtaskform.h"
#include "station/station.h"

QStringList SpeechTaskEditorLinks::engineVoices() const
{
    return m_station.speechWindow().engineVoices();
}

QStringList SpeechTaskEditorLinks::voiceDisplayNames() const
{
    return m_station.speechWindow().voiceNames().displayNames();
}

QString SpeechTaskEditorLinks::voiceDisplayName(const QString &engineVoice) const
{
    return m_station.speechWindow().voiceNames().displayNameOf(engineVoice);
}

QString SpeechTaskEditorLinks::engineVoiceName(const QString &displayName) const
{
    return m_station.speechWindow().voiceNames().descriptionOf(displayName);
}

bool SpeechTaskEditorLinks::speechBusy() const
{
    // The leading :: picks the free function; without it this method's own name would hide it.
    return ::speechBusy(m_station.speechWindow());
}

// Writes the editor's voice settings into the voice console and speaks the
// text once through the speak-now sequence.
void SpeechTaskEditorLinks::speakOnce(const SpeechTaskForm &form)
{
    TTSAppMain &speech = m_station.speechWindow();
    speech.setSpeechText(form.content.trimmed());
    // Text that is no whole number becomes an empty option instead of 0: "12" gives 12, while ""
    // and "1.5" give none.
    const auto number = [](const QString &text) -> std::optional<int> {
        bool ok = false;
        const int value = text.toInt(&ok);
        return ok ? std::optional<int>(value) : std::nullopt;
    };
    speech.loadVoiceSettings(
        {number(form.rate), number(form.volume), form.speaker, form.bgMusic, form.bgVolume, form.tone});
    // A scheduled task sets its own repeat total on the same control, so it is put back to 1 here
    // before speaking.
    speech.afterSpeech().setRepeatTotal(1);
    speech.SpeakBtn_Click(SpeakNow::Caller::Operator);
}

void SpeechTaskEditorLinks::reloadLists()
{
    TTSAppMain &speech = m_station.speechWindow();
    speech.showTaskTab();
    speech.getTTS_ini();
    speech.showNormalState();
}

void SpeechTaskEditorLinks::showSpeechWindow()
{
    TTSAppMain &speech = m_station.speechWindow();
    speech.setEnabled(true);
    speech.show();
}

void SpeechTaskEditorLinks::pickBackgroundMusic()
{
    // The same picker also serves the speech window; the tag tells it which of the two is asking.
    m_station.backgroundMusicWindow().openFor(QLatin1String(frmBGmusic::SpeechTaskEditorTag));
}

std::optional<QString> SpeechTaskEditorLinks::importText()
{
    // An empty option means nothing was imported, which stays distinct from an imported file with
    // empty text.
    if (const std::optional<ImportedText> imported = SpeechFiles::importTextFile())
        return imported->text;
    return std::nullopt;
}

QString SpeechTaskEditorLinks::openWave(const QString &title, const QString &filter)
{
    const QStringList files = dialogs().openFiles(title, filter, filter);
    // Only the first file counts when several come back; an empty choice gives an empty string.
    return files.isEmpty() ? QString() : files.first();
}
