#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class ScriptGridModel;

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

    ScriptListTab(const Widgets &widgets, QObject *parent = nullptr);

    // Whether the grids are coloured (the main window's 列表填色).
    std::function<bool()> listColorOn;
    // Opens the script editor in a mode: "增加文稿", "编辑文稿" or "查看文稿".
    std::function<void(const QString &mode)> openEditor;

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
    ScriptGridModel *m_model;
};
