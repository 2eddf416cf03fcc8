/*
 * Carries out the searches, the sort and the play requests made on the two grids. The searches
 * filter the store's loaded tasks into the grid model; the sort goes through the store and then
 * reloads both lists; playing first has the commands load the editor and then calls the editor
 * itself.
 */
#include "speechtasks/speechtaskviews.h"

#include "common/dialoghelpers.h"
#include "platform/dialogservice.h"
#include "speechtasks/frmttsmodify.h"
#include "speechtasks/speechtaskcommands.h"
#include "speechtasks/speechtasklists.h"
#include "speechtasks/speechtasklisttarget.h"

SpeechTaskViews::SpeechTaskViews(SpeechTaskLists &lists, SpeechTaskCommands &commands, frmTTSModify &editor,
                                 SpeechTaskListTarget &target)
    : m_lists(lists),
      m_commands(commands),
      m_editor(editor),
      m_target(target)
{
}

void SpeechTaskViews::cmdFindDate_Click(const QDate &from, const QDate &to)
{
    // Equal dates pass, which searches a single day.
    if (from > to) {
        dialogs().showMessage(QStringLiteral("开始日期不能大于结束日期"), QString());
        return;
    }
    FindDate(from, to);
    m_target.paintSpeechGrids();
}

void SpeechTaskViews::FindDate(const QDate &from, const QDate &to)
{
    showMatching([&from, &to](const SpeechTask &task) {
        // A date that cannot be read matches nothing.
        const auto first = task.firstDate();
        const auto last = task.lastDate();
        // The task must cover the whole range: one from 1 to 31 May matches 10 to 12 May but not
        // 30 May to 2 June.
        return first && last && *first <= from && to <= *last;
    });
}

bool SpeechTaskViews::showMatching(const std::function<bool(const SpeechTask &task)> &matches)
{
    QList<SpeechTask> shown;
    // Starts from the store's full list, not the rows shown, so a second search does not narrow
    // the first.
    for (const SpeechTask &task : m_lists.store().tasks())
        if (matches(task))
            shown.append(task);
    if (shown.isEmpty())
        return false;
    m_lists.taskGrid().setTasks(shown);
    return true;
}

void SpeechTaskViews::cmdFindTTSTask_Click(const QString &find)
{
    if (find.isEmpty()) {
        dialogs().showMessage(QStringLiteral("关键字不允许为空"), QString());
        return;
    }
    const QString lower = find.toLower();
    const auto named = [&lower](const SpeechTask &task) {
        return task.value(SpeechTask::Name).toLower().contains(lower);
    };
    if (!showMatching(named))
        dialogs().showMessage(QStringLiteral("没有查找到任务"), QString());
    m_target.paintSpeechGrids();
}

void SpeechTaskViews::TTS_listTimeOrder()
{
    // msgYesNo answers with the button's number as text, hence the comparison of strings.
    if (msgYesNo(QStringLiteral("是否按开始时间排序及保存列表"), QStringLiteral("提示")) !=
        QString::number(DialogService::Yes))
        return;
    // Runs to its end without yielding; the store's rewrite sorts by start time.
    const bool saved = m_lists.store().SaveTTS_List();
    // Reloaded after a failure too, as SaveTTS_List may have read the file into memory without
    // building today's list.
    m_target.reloadSpeechLists();
    if (saved)
        dialogs().showMessage(QStringLiteral("保存已完成"), QString());
    else
        dialogs().showMessage(QStringLiteral("列表未能保存，排序没有改变任务列表文件"), QString());
    m_target.showSpeechWindow();
}

void SpeechTaskViews::menuPlayTask_Click()
{
    m_commands.cmdTTSTask_Click(SpeechTaskCommands::View);
    if (!m_editor.isVisible())
        return; // the empty row: nothing was loaded
    m_editor.hide();
    m_editor.cmdPlayNow_Click();
}

void SpeechTaskViews::waitingListDoubleClick(int row)
{
    const std::vector<WaitingRow> &rows = m_lists.store().today().rows();
    // An emptied list still shows one blank row, and a click on it gives row 0 with no entry
    // behind it.
    if (row < 0 || size_t(row) >= rows.size())
        return;
    const TodaySpeechRecord &occurrence = rows.at(size_t(row)).occurrence;
    m_commands.faleToEdit(occurrence.name, occurrence.task);
    m_editor.encmd_tts_paly(true, false);
}
