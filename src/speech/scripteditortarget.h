#pragma once

#include <QString>

// What the script editor hands on: the script grid to reload, the speech
// window's text box and the speech task editor.
class ScriptEditorTarget {
public:
    virtual ~ScriptEditorTarget() = default;
    // Reloads the script grid with the whole library.
    virtual void refreshScripts() = 0;
    // Puts the text into the speech window's text box and shows its task tab.
    virtual void listen(const QString &text) = 0;
    // Opens the speech task editor for a new task with the topic and text.
    virtual void createTask(const QString &topic, const QString &text) = 0;
};
