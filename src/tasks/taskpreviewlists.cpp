/*
 * Shows one task's list file in two places: its media in the TaskPreviewMedia given at
 * construction, its pictures in a list widget owned by this one.
 */
#include "tasks/taskpreviewlists.h"

#include "tasks/taskmedialist.h"
#include "tasks/taskpreviewmedia.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TaskPreviewLists::TaskPreviewLists(TaskPreviewMedia &media, QWidget *parent)
    : QWidget(parent),
      m_media(media),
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
    const std::optional<QString> path = TaskMediaList::fileOf(taskName);
    // A refused name and an unreadable file both end as nullopt here. Both lists are replaced even
    // then, so nothing of the previously selected task remains.
    const std::optional<TaskMediaList> list = path ? TaskMediaList::load(*path) : std::nullopt;
    listPicLook->clear();
    m_media.showPreviewMedia(list ? list->media : QStringList());
    if (list)
        listPicLook->addItems(list->pictures);
}
