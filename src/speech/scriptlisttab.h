#pragma once

#include <QObject>
#include <QString>

#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class ScriptGridModel;
class ScriptListTarget;

// The script tab of the speech window: the grid HFGd_Presentation showing
// the script library through a ScriptGridModel, its buttons 新建 删除 编辑 查看 全部 试听 and the
// keyword search.
class ScriptListTab : public QObject {
    Q_OBJECT
public:
    struct Widgets {
        QTableView *grid;
        std::array<QPushButton *, 6> cmdPresentation; // 新建 删除 编辑 查看 全部 试听
        QLineEdit *txtKeyword;
        QPushButton *cmdKeyword;
        QPlainTextEdit *mainText; // the speech text box that 试听 fills
    };

    // target: the grid colouring option and the script editor, which
    // 新建, 编辑 and 查看 open on the selected row.
    ScriptListTab(const Widgets &widgets, ScriptListTarget &target, QObject *parent = nullptr);

    // Loads the whole library; when none is found one empty row remains.
    void get_Pstn();
    void cmdKeyword_Click();
    void cmdPresentation_Click(int index);
    void HFPnColsColor();

    // The section number and topic of the selected row; 0 and empty on the
    // empty row or with no selection.
    int selectedSection() const;
    QString selectedTopic() const;

    // The text of the script last selected (the source of 试听).
    QString txtPresentationContent;

private:
    void show(const QList<struct Script> &scripts);
    void del_Presentation();
    void selectRow();

    Widgets m_w;
    ScriptListTarget &m_target;
    ScriptGridModel *m_model;
};
