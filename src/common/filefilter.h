#pragma once

#include <QString>

// The station's open dialogs are given filters in the pipe form
// "desc|pat;pat|desc2|pat2" (the form the list windows store and pass on).
// Qt wants "desc (pat pat);;desc2 (pat2)".
struct QtFileFilter {
    QString filter;         // every pair, joined by ";;"
    QString selectedFilter; // the entry the dialog opens on
};

// Converts a pipe filter. Each pattern is offered in lower and in upper case
// as well as as given, since file names on Linux match with case; "*.*" becomes
// "*" so files without an extension show too. A trailing "(...)" of a
// description is replaced by the converted patterns; pairs without a pattern
// and a last description without its pattern are dropped. The selected filter
// is pair number selectedPair (from 1), the first pair when there are fewer.
QtFileFilter toQtFileFilter(const QString &pipeFilter, int selectedPair = 2);

// The media filter of the play list's and the task editor's add buttons, in
// the pipe form; its second pair is "AV_Type Files".
QString mediaFileFilter();
