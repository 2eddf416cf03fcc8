#pragma once

#include <QObject>
#include <QString>

class ScriptGridModel;
class ScriptListTarget;
class ScriptListView;

// The script tab of the speech window: the grid HFGd_Presentation showing
// the script library through a ScriptGridModel, its buttons 新建 删除 编辑 查看
// 全部 试听 (cmdPresentation(index)) and the keyword search.
class ScriptListTab : public QObject {
    Q_OBJECT
public:
    // view: the tab's grid and boxes; target: the grid colouring option and
    // the script editor, which 新建, 编辑 and 查看 open on the selected row.
    // Both must outlive the tab.
    ScriptListTab(ScriptListView &view, ScriptListTarget &target, QObject *parent = nullptr);

    // Loads the whole library; when none is found one empty row remains.
    void get_Pstn();
    void cmdKeyword_Click();
    void cmdPresentation_Click(int index);
    void HFPnColsColor();
    // Another row of the grid made current: its text is read for 试听.
    void selectRow();

    // The section number and topic of the selected row; 0 and empty on the
    // empty row or with no selection.
    int selectedSection() const;
    QString selectedTopic() const;

    // The text of the script last selected (the source of 试听).
    QString txtPresentationContent;

private:
    void show(const QList<struct Script> &scripts);
    void del_Presentation();

    ScriptListView &m_view;
    ScriptListTarget &m_target;
    ScriptGridModel *m_model;
};
