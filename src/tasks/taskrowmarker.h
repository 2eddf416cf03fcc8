#pragma once

// The task grid's mark of the playing task, as the task clock sets it.
class TaskRowMarker {
public:
    virtual ~TaskRowMarker() = default;
    // Recolours the grid and highlights the row of the task read from
    // section FileInfo<section>; no row is highlighted when none holds it.
    virtual void markPlayingRow(int section) = 0;
    // Recolours the grid with no row highlighted.
    virtual void clearPlayingRow() = 0;
};
