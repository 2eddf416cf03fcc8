#pragma once

class FormAddTask;
struct MediaTask;

// What the task grid's commands ask of the console around them: the task
// list's reload, the console's state and tabs, the option 预览列表, the play
// list's inserts, play-now and the one task editor.
class TaskCommandsTarget {
public:
    virtual ~TaskCommandsTarget() = default;

    // Reloads the task list into the grid (sorted and rewritten with sort);
    // false when the list could not be read or rewritten.
    virtual bool reloadTaskList(bool sort) = 0;
    // The console back to its normal window state when it is minimised.
    virtual void restoreConsole() = 0;
    // The option 预览列表 is ticked.
    virtual bool previewListTicked() const = 0;
    // SSTab1: 0 the play list, 1 the preview lists.
    virtual void showListTab(int page) = 0;
    // A task's lists were opened for the preview: Check2 ticked (which
    // restarts the idle watcher's count).
    virtual void previewOpened() = 0;
    // 全部插播 of the play list.
    virtual void appendMusic() = 0;
    // 立即播放 of the task.
    virtual void playNow(const MediaTask &task) = 0;
    // The task editor, made on first use; it lives as long as the station.
    virtual FormAddTask &taskEditor() = 0;
};
