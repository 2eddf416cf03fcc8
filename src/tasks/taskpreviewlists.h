#pragma once

#include <QWidget>

class QListWidget;
class TaskPreviewMedia;

// The preview lists of the selected task on the console's preview tab: the
// media in the play list's preview list ListLooking (which its inserts read)
// and the pictures in listPicLook, labelled "图片预览列表：".
class TaskPreviewLists : public QWidget {
    Q_OBJECT
public:
    // media must outlive this object.
    explicit TaskPreviewLists(TaskPreviewMedia &media, QWidget *parent = nullptr);

    // Fills both lists from the task's list file; a missing or unreadable
    // file, or a name that fails the name test, leaves them empty.
    void lookzifile(const QString &taskName);

private:
    TaskPreviewMedia &m_media;
    QListWidget *listPicLook;
};
