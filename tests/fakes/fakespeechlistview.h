#pragma once

#include "speechtasks/speechlistview.h"

// The speech window's grids and labels as the speech task lists see them:
// what they were last asked to show, and the grid row the operator chose.
struct FakeSpeechListView : SpeechListView {
    void showSpeechModels(QAbstractItemModel &tasks, const QList<int> &taskColumnTwips, QAbstractItemModel &waiting,
                          const QList<int> &waitingColumnTwips) override
    {
        taskModel = &tasks;
        taskColumns = taskColumnTwips;
        waitingModel = &waiting;
        waitingColumns = waitingColumnTwips;
    }
    int currentTaskRow() const override { return taskRow; }
    void enableTaskDelete(bool on) override { taskDeleteOn = on; }
    void enableWaitingList(bool on) override { waitingOn = on; }
    void selectWaitingRow(int row, bool toTop) override
    {
        waitingRow = row;
        waitingRowAtTop = toTop;
    }
    void showWaitingStatus(const QString &text) override { status = text; }
    void showMaxRowsTip(const QString &text, bool shown) override
    {
        tip = text;
        tipShown = shown;
    }

    QAbstractItemModel *taskModel = nullptr;
    QList<int> taskColumns;
    QAbstractItemModel *waitingModel = nullptr;
    QList<int> waitingColumns;
    int taskRow = -1;
    bool taskDeleteOn = true;
    bool waitingOn = true;
    int waitingRow = -1;
    bool waitingRowAtTop = false;
    QString status;
    QString tip;
    bool tipShown = false;
};
