#pragma once

#include "tasks/taskmedialist.h"

#include <QString>
#include <QStringList>

// A task's list file as its start needs it: read, with its missing pictures
// removed, and its media checked in order up to the first one that can be
// played; the ones after it are checked once that one plays. Touches no
// shared cache and no log, so any thread may read one.
struct TaskStartList {
    TaskMediaList list;          // media: the ones checked that can be played; pictures: the ones that can be shown
    QStringList unchecked;       // the media entries after those, in order, still to check
    QStringList missingMedia;    // one report line per media entry removed
    QStringList missingPictures; // one report line per picture removed
    QStringList log;             // lines for the message log about the file itself

    // The list file at path of the task named taskName. With wholeCheck (a
    // random pick needs every entry) all media are checked, else up to the
    // first playable one. A missing file gives an empty list, a file that
    // cannot be read too, each with a log line.
    static TaskStartList read(const QString &path, const QString &taskName, bool wholeCheck);

    // Checks the unchecked entries: they move to list.media or, with a
    // report line each, to missingMedia.
    void checkRest(const QString &taskName);
};
