#pragma once

#include <QString>

// What the commands and views of the speech task grid ask of the speech
// window around it.
class SpeechTaskListTarget {
public:
    virtual ~SpeechTaskListTarget() = default;

    // getTTS_ini: the grid and the waiting list reloaded.
    virtual void reloadSpeechLists() = 0;
    virtual void showSpeechWindow() = 0;
    // tmrTTScheck on.
    virtual void startSpeechChecker() = 0;
    // txtFind of the search, empty without one.
    virtual QString searchText() const = 0;
    // HFGD_MColsColor: the grids painted by the list-colouring option.
    virtual void paintSpeechGrids() = 0;
};
