#pragma once

#include <QString>

class QListWidget;
class QPlainTextEdit;

// Chores on the list boxes of paths that every window shares.

// Lets the operator pick one or several files in the open dialog titled
// "打开多个文件", which opens on the second pair of the pipe filter (see
// toQtFileFilter), and appends each chosen full path to the list, duplicates
// included. Cancelling adds nothing. The service is marked busy while the
// dialog is open. Gives the number of paths appended.
int openMultiFiles(QListWidget *list, const QString &pipeFilter);

// Moves the current item: step 1 one place down, step -1 one place up, any
// other step to the top (the items above it move down one place). The moved
// item stays current. Nothing happens without a current item or when the
// item cannot go further.
void listItemMove(QListWidget *list, int step);

// Removes every entry that is neither a stream address (isStreamAddress) nor
// an existing file or folder, in list order, appending for each a line of its
// text followed by "，路径错误，已自动删除！" to the report box (which may be
// null). Gives the number of entries removed.
int listPathCheck(QListWidget *list, QPlainTextEdit *report);

// True when no item of the no-play date list equals the text exactly (letter
// case counts).
bool notInNoPlayDates(const QListWidget *noPlayDates, const QString &text);
