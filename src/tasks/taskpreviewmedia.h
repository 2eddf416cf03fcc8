#pragma once

#include <QStringList>

// Where the selected task's media are shown: the play list's preview list,
// which its inserts read.
class TaskPreviewMedia {
public:
    virtual ~TaskPreviewMedia() = default;

    // Shows media in place of what the list held.
    virtual void showPreviewMedia(const QStringList &media) = 0;
};
