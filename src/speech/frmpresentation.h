#pragma once

#include "common/longlivedwindow.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ScriptEditorTarget;

// The broadcast-script editor, in one of three modes: "增加文稿" (a new
// script), "编辑文稿" and "查看文稿" (the script of the grid's selected row).
// Every opening after a close starts from its load; opening it while it is
// open only brings it to the front.
class frmPresentation : public LongLivedWindow {
    Q_OBJECT
public:
    // target: the script grid, the speech window's text box and the speech
    // task editor, which a saved, listened or exported script goes to.
    explicit frmPresentation(ScriptEditorTarget &target, QWidget *parent = nullptr);

    // Shows the editor for the mode; section and topic name the selected
    // row (0 and empty for an empty row, which loads nothing).
    void open(const QString &mode, int section, const QString &topic);

    // Loads the script into the boxes.
    void read_EditPresentation(int intPnIndex, const QString &srtPresentationName);

    void cmdPnSave_Click();
    void cmdImportText_Click();
    void cmdListen_Click();
    void cmdExportEdit_Click();

    QString txtTopicsTemp; // the topic as loaded
    int txtPnIndex = 0;    // the section as loaded

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load(const QString &mode, int section, const QString &topic);
    void finish();

    ScriptEditorTarget &m_target;
    QLineEdit *txtP_topics;
    QPlainTextEdit *txtPnPttnContent;
    QPushButton *cmdExportEdit;
    QPushButton *cmdImportText;
    QPushButton *cmdListen;
    QPushButton *cmdPnSave;
    QPushButton *cmdPnCancel;
    bool m_loaded = false;
};
