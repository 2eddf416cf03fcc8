#pragma once

#include <QList>
#include <QString>

class QAbstractItemModel;

// What the speech task lists show on the speech window: the task grid
// TTS_HFGD_M with its 删除 button, today's waiting list HF_WaitList, Label15
// above it and the row limit's tip lblMaxRowsTips.
class SpeechListView {
public:
    virtual ~SpeechListView() = default;

    // The grid and the list show the models; each column as wide as its
    // twips, a column of 0 twips hidden. The models must outlive the view.
    virtual void showSpeechModels(QAbstractItemModel &tasks, const QList<int> &taskColumnTwips,
                                  QAbstractItemModel &waiting, const QList<int> &waitingColumnTwips) = 0;
    // The grid's current row; -1 with none.
    virtual int currentTaskRow() const = 0;
    // The grid and 删除, off while a delete rewrites the file.
    virtual void enableTaskDelete(bool on) = 0;
    virtual void enableWaitingList(bool on) = 0;
    // Makes the list's row current; toTop also scrolls it to the top.
    virtual void selectWaitingRow(int row, bool toTop) = 0;
    // Label15.
    virtual void showWaitingStatus(const QString &text) = 0;
    // lblMaxRowsTips with its text, shown or hidden.
    virtual void showMaxRowsTip(const QString &text, bool shown) = 0;
};
