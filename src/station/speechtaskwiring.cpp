#include "station/speechtaskwiring.h"

#include "common/speechbusysigns.h"
#include "platform/dialogservice.h"
#include "speech/afterspeechcontrol.h"
#include "speech/speechfiles.h"
#include "speech/ttsappmain.h"
#include "speechtasks/frmttsmodify.h"
#include "speechtasks/speechtasklists.h"

#include <QTimer>

namespace {
// Writes the editor's voice settings into the voice console and speaks the
// text once through the speak-now sequence.
void speakOnce(TTSAppMain &speech, const SpeechTaskForm &form)
{
    speech.setSpeechText(form.content.trimmed());
    const auto number = [](const QString &text) -> std::optional<int> {
        bool ok = false;
        const int value = text.toInt(&ok);
        return ok ? std::optional<int>(value) : std::nullopt;
    };
    speech.loadVoiceSettings({number(form.rate), number(form.volume), form.speaker, form.bgMusic, form.bgVolume,
                              form.tone});
    speech.afterSpeech().setRepeatTotal(1);
    speech.SpeakBtn_Click(SpeakNow::Caller::Operator);
}
} // namespace

SpeechTaskWiring::SpeechTaskWiring(TTSAppMain &speech, SpeechTaskLists &lists, frmTTSModify &editor)
    : m_commands(lists, *speech.speechListViews().taskGrid, *speech.speechListViews().deleteTask, editor),
      m_views(lists, m_commands, editor)
{
    editor.engineVoices = [&speech] { return speech.engineVoices(); };
    editor.mapVoices = [&speech](QComboBox *display, QComboBox *engine, int mode) {
        speech.voiceNames().voiceNameMap(display, engine, mode);
    };
    editor.speechBusy = [&speech] { return speechBusy(speech); };
    editor.speakOnce = [&speech](const SpeechTaskForm &form) { speakOnce(speech, form); };
    editor.reloadLists = [&speech] {
        speech.showTaskTab();
        speech.getTTS_ini();
        speech.showNormalState();
    };
    editor.showSpeechWindow = [&speech] {
        speech.setEnabled(true);
        speech.show();
    };
    editor.importText = []() -> std::optional<QString> {
        if (const std::optional<ImportedText> imported = SpeechFiles::importTextFile())
            return imported->text;
        return std::nullopt;
    };
    editor.openWave = [](const QString &title, const QString &filter) {
        const QStringList files = dialogs().openFiles(title, filter, filter);
        return files.isEmpty() ? QString() : files.first();
    };

    const auto reload = [&speech] { speech.getTTS_ini(); };
    const auto show = [&speech] { speech.showNormalState(); };
    m_commands.reload = reload;
    m_commands.showSpeechWindow = show;
    m_commands.startChecker = [&speech] { speech.tmrTTScheck->start(); };
    m_commands.searchText = [&speech] { return speech.taskSearchText(); };
    QObject::connect(&speech, &TTSAppMain::speechTaskCommand, &speech, [this](int i) { m_commands.cmdTTSTask_Click(i); });

    m_views.reload = reload;
    m_views.showSpeechWindow = show;
    m_views.paint = [&speech] { speech.HFGD_MColsColor(); };
    const TTSAppMain::SpeechListViews views = speech.speechListViews();
    m_views.bind(views.taskGrid, views.waitingList);
    QObject::connect(&speech, &TTSAppMain::findTasksByDate, &speech,
                     [this](const QDate &from, const QDate &to) { m_views.cmdFindDate_Click(from, to); });
    QObject::connect(&speech, &TTSAppMain::findTasksByName, &speech,
                     [this](const QString &name) { m_views.cmdFindTTSTask_Click(name); });
    QObject::connect(&speech, &TTSAppMain::sortTasksByStart, &speech, [this] { m_views.TTS_listTimeOrder(); });
}
