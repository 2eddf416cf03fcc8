// The speech window's task grid and waiting list as the speech task lists
// fill them, and what the operator's clicks on them ask for.
#include "speech/ttsappmain.h"

#include "common/gridhelpers.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace {
// cmdTTSTask's indices that the grid's clicks and menu act as.
enum TaskButton { NewTask = 0, DeleteTask = 1, EditTask = 2, ViewTask = 3 };
// A click on this column's title asks for the sort; other titles do nothing.
constexpr int startTimeColumn = 2;

// Shared by both grids. columnTwips goes by column number, 0 hides a column, and columns past the
// end of the list keep the view's defaults.
void showModel(QTableView *view, QAbstractItemModel &model, const QList<int> &columnTwips)
{
    // Comes first, because hiding and sizing need the sections that the model's columns create.
    // The view does not own the model.
    view->setModel(&model);
    // Column 0 numbers the rows already.
    view->verticalHeader()->hide();
    // Done before the widths are worked out, since the title's size hint depends on the font.
    useGridFont(view);
    for (int column = 0; column < columnTwips.size(); ++column) {
        const int twips = columnTwips.at(column);
        view->setColumnHidden(column, twips == 0);
        // Never narrower than its title and a cell's margins, so a state such
        // as "待播" is read whole in the station's font.
        constexpr int cellMargins = 8;
        // 15 twips make one pixel at 96 dots per inch, so 900 twips give 60 pixels. If the title
        // needs 66, the column becomes 66 + 8 = 74 wide instead.
        if (twips > 0)
            view->setColumnWidth(column, std::max(qRound(twips / 15.0),
                                                  view->horizontalHeader()->sectionSizeHint(column) + cellMargins));
    }
}
} // namespace

void TTSAppMain::connectTaskGrid()
{
    // The row is not passed on: the double click has already made it current, and currentTaskRow
    // can supply it. The waiting list below sends its row along instead.
    connect(TTS_HFGD_M, &QTableView::doubleClicked, this, [this] { Q_EMIT speechTaskCommand(ViewTask); });
    connect(HF_WaitList, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { Q_EMIT waitingRowOpened(index.row()); });
    connect(TTS_HFGD_M->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column == startTimeColumn)
            Q_EMIT sortTasksByStart();
    });
    // The grid owns the menu and the menu owns its actions, so none of them is deleted by hand.
    auto *menu = new QMenu(TTS_HFGD_M);
    menu->setObjectName(QStringLiteral("menuOperation"));
    // Takes the caption, the object name and the handler of one entry. act is a generic parameter
    // because each lambda has its own type.
    const auto add = [this, menu](const QString &text, const char *name, auto act) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, act);
    };
    // The entries follow the menu's order, not the button numbers: editing, number 2, stands
    // before deleting, number 1.
    add(QStringLiteral("新建任务"), "menuNewTask", [this] { Q_EMIT speechTaskCommand(NewTask); });
    add(QStringLiteral("编辑任务"), "menuEditTask", [this] { Q_EMIT speechTaskCommand(EditTask); });
    add(QStringLiteral("删除任务"), "menuDelTask", [this] { Q_EMIT speechTaskCommand(DeleteTask); });
    add(QStringLiteral("查看任务"), "menuCheckTask", [this] { Q_EMIT speechTaskCommand(ViewTask); });
    add(QStringLiteral("立即播放"), "menuPlayTask", [this] { Q_EMIT playSelectedTask(); });
    // Without this policy the grid would not send customContextMenuRequested.
    TTS_HFGD_M->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a table the position is given in the viewport's coordinates. Mapping it from the grid
    // itself would shift the menu by the height of the header. popup returns at once and does not
    // wait for a choice.
    connect(TTS_HFGD_M, &QTableView::customContextMenuRequested, menu,
            [this, menu](const QPoint &pos) { menu->popup(TTS_HFGD_M->viewport()->mapToGlobal(pos)); });
}

void TTSAppMain::showSpeechModels(QAbstractItemModel &tasks, const QList<int> &taskColumnTwips,
                                  QAbstractItemModel &waiting, const QList<int> &waitingColumnTwips)
{
    showModel(TTS_HFGD_M, tasks, taskColumnTwips);
    showModel(HF_WaitList, waiting, waitingColumnTwips);
}

// Returns -1 when no row is current, so a caller must test for that before using the row.
int TTSAppMain::currentTaskRow() const
{
    const QModelIndex current = TTS_HFGD_M->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Grid and delete button are switched together, so the row cannot be changed by a click while
// deleting is barred.
void TTSAppMain::enableTaskDelete(bool on)
{
    TTS_HFGD_M->setEnabled(on);
    cmdTTSTask[DeleteTask]->setEnabled(on);
}

void TTSAppMain::enableWaitingList(bool on)
{
    HF_WaitList->setEnabled(on);
}

void TTSAppMain::selectWaitingRow(int row, bool toTop)
{
    // The list needs its model by now, so showSpeechModels must have run before this.
    const QModelIndex index = HF_WaitList->model()->index(row, 0);
    HF_WaitList->setCurrentIndex(index);
    // Making the row current brings it into view at best; this puts it at the top, as far as the
    // scroll range allows.
    if (toTop)
        HF_WaitList->scrollTo(index, QAbstractItemView::PositionAtTop);
}

void TTSAppMain::showMaxRowsTip(const QString &text, bool shown)
{
    lblMaxRowsTips->setText(text);
    lblMaxRowsTips->setVisible(shown);
}
