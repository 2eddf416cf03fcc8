/*
 * Fills, reorders, prunes and searches list boxes, working straight on the widget's rows so that
 * the list box is the only store. The functions keep no state and do not call one another. Those
 * that change a list do nothing on a null one and otherwise leave ownership of the remaining items
 * with it.
 */
#include "common/listhelpers.h"

#include "common/filefilter.h"
#include "common/modalbusyscope.h"
#include "platform/dialogservice.h"
#include "platform/streamaddress.h"

#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>

int openMultiFiles(QListWidget *list, const QString &pipeFilter)
{
    if (!list)
        return 0;
    const QtFileFilter filter = toQtFileFilter(pipeFilter);
    QStringList paths;
    {
        // The inner block ends the busy flag as soon as the dialog returns, before the list
        // changes.
        const ModalBusyScope busy;
        paths = dialogs().openFiles(QStringLiteral("打开多个文件"), filter.filter, filter.selectedFilter);
    }
    list->addItems(paths);
    return int(paths.size());
}

void listItemMove(QListWidget *list, int step)
{
    if (!list)
        return;
    const int row = list->currentRow();
    if (row < 0 || row >= list->count())
        return;
    // Stays 0, the top row, for a step other than 1 or -1.
    int target = 0;
    if (step == 1 || step == -1) {
        target = row + step;
        if (target < 0 || target >= list->count())
            return;
    } else if (row == 0) {
        return;
    }
    // Moving the item itself keeps any data it carries beside its text.
    QListWidgetItem *item = list->takeItem(row);
    // The target counts in the list without the item: moving A down in A B C leaves B C, and
    // inserting at 1 gives B A C.
    list->insertItem(target, item);
    list->setCurrentRow(target);
}

int listPathCheck(QListWidget *list, QPlainTextEdit *report)
{
    if (!list)
        return 0;
    int removed = 0;
    int row = 0;
    // The row advances only past a kept entry, because after a removal the next entry slides into
    // the same row. The count is read anew for the same reason.
    while (row < list->count()) {
        const QString entry = list->item(row)->text();
        if (isStreamAddress(entry) || (!entry.isEmpty() && QFileInfo::exists(entry))) {
            ++row;
            continue;
        }
        list->setCurrentRow(row);
        if (report) {
            QTextCursor end(report->document());
            end.movePosition(QTextCursor::End);
            end.insertText(entry + QStringLiteral("，路径错误，已自动删除！") + QLatin1Char('\n'));
        }
        // takeItem hands the item over to the caller, so it must be deleted here.
        delete list->takeItem(row);
        ++removed;
    }
    return removed;
}

bool notInNoPlayDates(const QListWidget *noPlayDates, const QString &text)
{
    if (!noPlayDates)
        return true;
    for (int i = 0; i < noPlayDates->count(); ++i)
        if (noPlayDates->item(i)->text() == text)
            return false;
    return true;
}
