/*
 * Carries out the commands of the speech task grid. Those that need no row are handled first; the
 * others work on a copy of the task in the current row. Deleting and switching write through
 * SpeechTaskWriter and then have the target reload the lists, so that the grid follows the file.
 */
#include "speechtasks/speechtaskcommands.h"

#include "common/dialoghelpers.h"
#include "platform/dialogservice.h"
#include "speechtasks/frmttsmodify.h"
#include "speechtasks/speechlistview.h"
#include "speechtasks/speechtasklists.h"
#include "speechtasks/speechtasklisttarget.h"
#include "speechtasks/speechtaskwriter.h"

SpeechTaskCommands::SpeechTaskCommands(SpeechTaskLists &lists, SpeechListView &view, frmTTSModify &editor,
                                       SpeechTaskListTarget &target)
    : m_lists(lists),
      m_view(view),
      m_editor(editor),
      m_target(target)
{
}

std::optional<SpeechTask> SpeechTaskCommands::selected() const
{
    const QList<SpeechTask> &tasks = m_lists.taskGrid().tasks();
    const int row = m_view.currentTaskRow();
    if (row < 0 || row >= tasks.size())
        return std::nullopt; // the empty row, or no row
    return tasks.at(row);
}

void SpeechTaskCommands::show()
{
    m_target.showSpeechWindow();
}

void SpeechTaskCommands::cmdTTSTask_Click(int Index)
{
    if (Index == New) {
        // A new task always: an open editor keeps its fields but forgets its task.
        m_editor.ensureLoaded();
        m_editor.editSpeechIndex = 0;
        m_editor.loadedName.reset();
        m_editor.setWindowTitle(QStringLiteral("新建播音任务"));
        m_editor.showNormalState();
        m_editor.encmd_tts_paly(false, true);
        return;
    }
    if (Index == WholeList || Index == Start) {
        // Start does the same as WholeList, but starts the speech checker first.
        if (Index == Start)
            m_target.startSpeechChecker();
        m_target.reloadSpeechLists();
        show();
        return;
    }
    // Without a selected task the remaining commands do nothing.
    const std::optional<SpeechTask> task = selected();
    if (!task)
        return;
    switch (Index) {
    case Delete: remove(*task); break;
    case Edit:
    case View:
        m_editor.setWindowTitle(Index == Edit ? QStringLiteral("编辑播音任务") : QStringLiteral("查看播音任务"));
        faleToEdit(task->value(SpeechTask::Name), task->section);
        // The two flags are opposites: viewing passes true and false, editing false and true, as
        // for a new task.
        m_editor.encmd_tts_paly(Index == View, Index == Edit);
        break;
    case Switch: switchTask(*task); break;
    default: break;
    }
}

void SpeechTaskCommands::remove(const SpeechTask &task)
{
    const QString name = task.value(SpeechTask::Name);
    // msgYesNo answers with the button's number as text, hence the conversion. Any answer but Yes
    // leaves the file untouched.
    if (msgYesNo(QStringLiteral("确定要删除“") + name + QStringLiteral("”这个任务吗 "), QStringLiteral("删除提示")) !=
        QString::number(DialogService::Yes))
        return;
    const QString find = m_target.searchText();
    // A grid with a single row refuses the delete when the search text is empty or not part of the
    // name. With a search text that the name contains, the grid may be showing matches only, so
    // the delete goes on.
    if (m_lists.taskGrid().tasks().size() < 2 && (find.isEmpty() || !name.contains(find))) {
        dialogs().showMessage(QStringLiteral("至少保留一条任务"), QString());
        return;
    }
    // Runs to its end without yielding: no timer sees the file half renumbered.
    m_view.enableTaskDelete(false);
    SpeechTaskWriter::station().remove(task.section, name);
    m_lists.store().SaveTTS_List();
    // The reload comes after the removal and the save, so the lists are built from the changed
    // tasks.
    m_target.reloadSpeechLists();
    m_view.enableTaskDelete(true);
    show();
}

void SpeechTaskCommands::switchTask(const SpeechTask &task)
{
    // The present state decides both the question asked and the value written, which is the
    // opposite one.
    const bool on = task.value(SpeechTask::Switch) == u"开";
    const bool yes = on ? msgYesNo(QStringLiteral("确定要关闭该任务吗"), QStringLiteral("关闭提示")) ==
                              QString::number(DialogService::Yes)
                        : msgYesNo(QStringLiteral("确定要开启该任务吗"), QStringLiteral("开启提示")) ==
                              QString::number(DialogService::Yes);
    if (yes)
        SpeechTaskWriter::station().setSwitch(task.section, on ? QStringLiteral("关") : QStringLiteral("开"));
    // Runs after a No as well; only the write depends on the answer.
    m_target.reloadSpeechLists();
    show();
}

// The section number alone identifies the task; the name only selects the content text to load.
// The search goes through the store instead of the grid, and an unknown section leaves the editor
// as it is.
void SpeechTaskCommands::faleToEdit(const QString &srtName, int intEditIndex)
{
    for (const SpeechTask &task : m_lists.store().tasks()) {
        if (task.section != intEditIndex)
            continue;
        m_editor.loadTask(task, SpeechTaskWriter::station().readContent(srtName));
        m_editor.showNormalState();
        return;
    }
}
