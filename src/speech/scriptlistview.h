#pragma once

#include <QString>

class ScriptGridModel;

// What the script list shows on the speech window's script tab: the grid
// HFGd_Presentation with its 删除, the keyword box txtKeyword, and
// MainTxtBox, which 试听 fills.
class ScriptListView {
public:
    virtual ~ScriptListView() = default;

    // The grid shows the model, which must outlive the view, in its columns.
    virtual void showScriptModel(ScriptGridModel &model) = 0;
    // The grid's current row; -1 with none.
    virtual int currentScriptRow() const = 0;
    // The grid and its 删除, off while a delete rewrites the list.
    virtual void enableScriptDelete(bool on) = 0;
    virtual QString scriptKeyword() const = 0;
    virtual void setSpeechText(const QString &text) = 0;
};
