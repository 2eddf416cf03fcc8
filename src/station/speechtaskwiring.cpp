#include "station/speechtaskwiring.h"

#include "common/speechbusysigns.h"
#include "platform/dialogservice.h"
#include "speech/afterspeechcontrol.h"
#include "speech/speechfiles.h"
#include "speech/ttsappmain.h"
#include "speechtasks/frmttsmodify.h"
#include "speechtasks/speechtasklists.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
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
    : m_commands(lists, *speech.TTS_HFGD_M, *speech.cmdTTSTask[1], editor), m_views(lists, m_commands, editor)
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
    m_commands.searchText = [&speech] { return speech.txtFind->text(); };
    for (int i = 0; i < int(speech.cmdTTSTask.size()); ++i)
        QObject::connect(speech.cmdTTSTask[size_t(i)], &QPushButton::clicked, speech.cmdTTSTask[size_t(i)],
                         [this, i] { m_commands.cmdTTSTask_Click(i); });

    m_views.reload = reload;
    m_views.showSpeechWindow = show;
    m_views.paint = [&speech] { speech.HFGD_MColsColor(); };
    m_views.bind(speech.TTS_HFGD_M, speech.HF_WaitList);
    QObject::connect(speech.cmdFindDate, &QPushButton::clicked, speech.cmdFindDate,
                     [this, &speech] { m_views.cmdFindDate_Click(speech.DTFindMin->date(), speech.DTFindMax->date()); });
    QObject::connect(speech.cmdFindTTSTask, &QPushButton::clicked, speech.cmdFindTTSTask,
                     [this, &speech] { m_views.cmdFindTTSTask_Click(speech.txtFind->text()); });
    QObject::connect(speech.cmdttsSort, &QPushButton::clicked, speech.cmdttsSort, [this] { m_views.TTS_listTimeOrder(); });
}
