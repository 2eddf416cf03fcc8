#pragma once

#include "tasks/taskgridmodel.h"
#include "tasks/taskrowmarker.h"

#include <QTableView>

#include <optional>

class TaskOptions;
class TaskSchedule;

// The console's task grid MSHFlexGrid1: the media task list of 【SONG】.ini
// one task a row, with its titles, widths, colours and the playing task's
// highlight, paged by the mouse wheel. Loads and rewrites the list through
// the task schedule, which also builds today's records.
class TaskGrid : public QTableView, public TaskRowMarker {
    Q_OBJECT
public:
    // The schedule and the options must outlive the grid.
    TaskGrid(TaskSchedule &schedule, const TaskOptions &options, QWidget *parent = nullptr);

    TaskGridModel &gridModel() { return m_model; }
    const TaskGridModel &gridModel() const { return m_model; }
    // The task of the current row; nullopt when no row is current.
    std::optional<MediaTask> currentTask() const;

    // Loads the task list into the grid and rebuilds today's records; with
    // blnTimeOrderfalg, or when the file's numbers had a gap, the file is
    // rewritten sorted by start time first.
    // Gives false when the file could not be read or the rewrite failed (the
    // failure is in the message log).
    bool IntiLoad(bool blnTimeOrderfalg);
    // Sorts the grid's tasks by start time (equal starts keep their order)
    // and rewrites the whole file from them as FileInfo1..n. Gives false, and
    // leaves file and grid as they were, when the write failed; a caller
    // reports success only on true.
    bool IntiWrite();
    // Makes sure 【SONG】.ini exists. Its content is left alone: IntiWrite
    // replaces the file as a whole, so a failed write never leaves it empty.
    bool DelSONG_iniBak();

    // Titles, widths (twips / 15 = pixels) and hidden columns.
    void ShowTitle();
    // Column 0 shows the row numbers of the full list.
    void updataMListLndex();
    // Colours the grid by the list-colouring option; no row highlighted.
    void cellColsColor();
    // Highlights the row of the task of that section and makes it current,
    // with no row selected; nothing happens when no row holds it.
    void PlayTaskColor(int intTaskIndex);

    void markPlayingRow(int section) override;
    void clearPlayingRow() override;
    // True while PlayTaskColor makes the playing row current: a change of
    // the current row the operator did not make, which previews nothing.
    bool markingPlayingRow() const { return m_markingPlayingRow; }

private:
    TaskSchedule &m_schedule;
    const TaskOptions &m_options;
    TaskGridModel m_model;
    bool m_markingPlayingRow = false;
};
