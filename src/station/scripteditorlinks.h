#pragma once

#include "speech/scripteditortarget.h"

#include <functional>

class TTSAppMain;
class frmTTSModify;

// The script editor's hand-overs to the speech window and the speech task
// editor.
class ScriptEditorLinks final : public ScriptEditorTarget {
public:
    ScriptEditorLinks(std::function<TTSAppMain &()> speechWindow, std::function<frmTTSModify &()> speechTaskEditor);

    void refreshScripts() override;
    void listen(const QString &text) override;
    // Runs the speech window's command for a new task, then fills the
    // editor's name and text when it opened.
    void createTask(const QString &topic, const QString &text) override;

private:
    std::function<TTSAppMain &()> m_speechWindow;
    std::function<frmTTSModify &()> m_speechTaskEditor;
};
