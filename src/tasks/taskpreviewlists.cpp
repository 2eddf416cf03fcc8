#include "tasks/taskpreviewlists.h"

#include "tasks/taskmedialist.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TaskPreviewLists::TaskPreviewLists(QListWidget *mediaList, QWidget *parent)
    : QWidget(parent),
      ListLooking(mediaList),
      listPicLook(new QListWidget(this))
{
    listPicLook->setObjectName(QStringLiteral("listPicLook"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(QStringLiteral("图片预览列表："), this));
    column->addWidget(listPicLook);
}

void TaskPreviewLists::lookzifile(const QString &taskName)
{
    listPicLook->clear();
    ListLooking->clear();
    const std::optional<QString> path = TaskMediaList::fileOf(taskName);
    if (!path)
        return;
    const std::optional<TaskMediaList> list = TaskMediaList::load(*path);
    if (!list)
        return;
    ListLooking->addItems(list->media);
    listPicLook->addItems(list->pictures);
}
