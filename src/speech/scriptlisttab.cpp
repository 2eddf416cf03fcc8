/*
 * Drives the script grid: button and selection calls come in, the library supplies or changes the
 * scripts, and the model is refilled from the result. get_Pstn and a search with hits both go
 * through show, which reapplies the colouring after the refill. The preview text is kept apart
 * from the model: selectRow stores it and a later button press sends it to the speech box.
 */
#include "speech/scriptlisttab.h"

#include "common/dialoghelpers.h"
#include "platform/dialogservice.h"
#include "speech/scriptgridmodel.h"
#include "speech/scriptlibrary.h"
#include "speech/scriptlisttarget.h"
#include "speech/scriptlistview.h"

namespace {

void message(const QString &text)
{
    dialogs().showMessage(text, QString());
}

} // namespace

ScriptListTab::ScriptListTab(ScriptListView &view, ScriptListTarget &target, QObject *parent)
    : QObject(parent),
      m_view(view),
      m_target(target),
      m_model(new ScriptGridModel(this))
{
    // The view gets the model once; later loads refill this same object.
    m_view.showScriptModel(*m_model);
}

void ScriptListTab::show(const QList<Script> &scripts)
{
    m_model->setScripts(scripts);
    HFPnColsColor();
}

void ScriptListTab::get_Pstn()
{
    show(ScriptLibrary::load());
}

void ScriptListTab::cmdKeyword_Click()
{
    const QString keyword = m_view.scriptKeyword();
    if (keyword.isEmpty()) {
        message(QStringLiteral("关键字不允许为空"));
        return;
    }
    const QList<Script> hits = ScriptLibrary::search(keyword);
    // Without hits the model is not refilled, so the rows shown before the search stay.
    if (hits.isEmpty()) {
        message(QStringLiteral("没有查找到任务"));
        HFPnColsColor();
        return;
    }
    show(hits);
}

void ScriptListTab::cmdPresentation_Click(int index)
{
    switch (index) {
    case 0:
    case 2:
    case 3:
        m_target.openScriptEditor(index == 0   ? QStringLiteral("增加文稿")
                                  : index == 2 ? QStringLiteral("编辑文稿")
                                               : QStringLiteral("查看文稿"),
                                  selectedSection(), selectedTopic());
        break;
    case 1:
        if (msgYesNo(QStringLiteral("确定要删除吗"), QStringLiteral("提示")) == QLatin1String("6")) {
            del_Presentation();
            HFPnColsColor();
        }
        break;
    case 4: get_Pstn(); break;
    // Sends what selectRow stored last; the file is not read again here.
    case 5: m_view.setSpeechText(txtPresentationContent); break;
    }
}

// Runs to its end without letting other events in between: the grid and the
// list file never show a half-done delete.
void ScriptListTab::del_Presentation()
{
    m_view.enableScriptDelete(false);
    const QString topic = selectedTopic();
    // Takes scriptCount() and not rowCount(), which would report 1 for an empty list.
    const bool allowed = ScriptLibrary::mayDelete(m_model->scriptCount(), topic, m_view.scriptKeyword());
    if (allowed) {
        // The blank row has an empty topic, so nothing is removed for it. The reload follows in
        // either case and shows the whole library, replacing a search result on display.
        if (!topic.isEmpty())
            ScriptLibrary::remove(topic);
        get_Pstn();
    }
    // Switched on again on both paths, and before the refusal is shown.
    m_view.enableScriptDelete(true);
    if (!allowed)
        message(QStringLiteral("至少保留一条任务"));
}

void ScriptListTab::selectRow()
{
    txtPresentationContent = ScriptLibrary::readText(selectedTopic());
}

int ScriptListTab::selectedSection() const
{
    // With no selection the row is -1, the model gives nullopt and the section becomes 0.
    const auto script = m_model->script(m_view.currentScriptRow());
    return script ? script->section : 0;
}

QString ScriptListTab::selectedTopic() const
{
    const auto script = m_model->script(m_view.currentScriptRow());
    return script ? script->topic : QString();
}

void ScriptListTab::HFPnColsColor()
{
    m_model->setListColour(m_target.listColorOn());
}
