// The speech window's script tab as its script list fills it, and the
// operator's clicks on it.
#include "speech/ttsappmain.h"

#include "common/twips.h"
#include "speech/scriptgridmodel.h"
#include "speech/scriptlisttab.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
// cmdPresentation's 删除, and 查看, which a double click of the grid acts as.
constexpr int deleteScript = 1;
constexpr int viewScript = 3;
} // namespace

// Call this after showScriptModel: the grid has no selection model to connect to until a model has
// been set.
void TTSAppMain::connectScriptTab()
{
    // scriptList is the context of these connections, so they end when it is destroyed. The loop
    // index is captured by value and tells the handler which button was clicked.
    for (int i = 0; i < int(cmdPresentation.size()); ++i)
        connect(cmdPresentation[size_t(i)], &QPushButton::clicked, scriptList,
                [this, i] { scriptList->cmdPresentation_Click(i); });
    connect(cmdKeyword, &QPushButton::clicked, scriptList, [this] { scriptList->cmdKeyword_Click(); });
    // Setting a model gives the view a new selection model. Another setModel after this point
    // would leave the connection on the old one.
    connect(HFGd_Presentation->selectionModel(), &QItemSelectionModel::currentChanged, scriptList,
            [this] { scriptList->selectRow(); });
    connect(HFGd_Presentation, &QTableView::doubleClicked, scriptList,
            [this] { scriptList->cmdPresentation_Click(viewScript); });
}

void TTSAppMain::showScriptModel(ScriptGridModel &model)
{
    // The view does not take ownership, so the model must outlive its use here. It is set before
    // the columns are sized, since the header has no sections without it.
    HFGd_Presentation->setModel(&model);
    HFGd_Presentation->setSelectionBehavior(QAbstractItemView::SelectRows);
    HFGd_Presentation->setSelectionMode(QAbstractItemView::SingleSelection);
    HFGd_Presentation->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HFGd_Presentation->verticalHeader()->hide();
    for (int column = 0; column < ScriptGridModel::ColumnCount; ++column) {
        const int width = ScriptGridModel::widthTwips(column);
        // A width of 0 twips is the model's way of marking a hidden column.
        HFGd_Presentation->setColumnHidden(column, width == 0);
        HFGd_Presentation->setColumnWidth(column, twips(width));
    }
}

// With no current row the index is invalid and its row is -1.
int TTSAppMain::currentScriptRow() const
{
    return HFGd_Presentation->currentIndex().row();
}

void TTSAppMain::enableScriptDelete(bool on)
{
    HFGd_Presentation->setEnabled(on);
    cmdPresentation[deleteScript]->setEnabled(on);
}

QString TTSAppMain::scriptKeyword() const
{
    return txtKeyword->text();
}
