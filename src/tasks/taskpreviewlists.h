#pragma once

#include <QWidget>

class QListWidget;

// The preview lists of the selected task on the console's preview tab: the
// media in ListLooking (which the play list's inserts read) and the
// pictures in listPicLook, labelled "图片预览列表：".
class TaskPreviewLists : public QWidget {
    Q_OBJECT
public:
    // ListLooking must outlive this object.
    explicit TaskPreviewLists(QListWidget *mediaList, QWidget *parent = nullptr);

    // Fills both lists from the task's list file; a missing or unreadable
    // file, or a name that fails the name test, leaves them empty.
    void lookzifile(const QString &taskName);

private:
    QListWidget *ListLooking;
    QListWidget *listPicLook;
};
