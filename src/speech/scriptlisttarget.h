#pragma once

#include <QString>

// What the script tab asks of the station: the grid colouring option and
// the script editor.
class ScriptListTarget {
public:
    virtual ~ScriptListTarget() = default;
    // The console's 列表填色 option is ticked.
    virtual bool listColorOn() const = 0;
    // Opens the script editor in a mode ("增加文稿", "编辑文稿" or "查看文稿")
    // on the selected row's section and topic (0 and empty for none).
    virtual void openScriptEditor(const QString &mode, int section, const QString &topic) = 0;
};
