#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class ExitActions;
class QLineEdit;
class QPushButton;
class QThread;

// The backup and restore window ("任务备份与还原"). Backup copies the program
// folder's *.ini and *.txt files (sub-folders too) into a folder the operator
// chooses, never overwriting; restore puts a backup's files in place of the
// program folder's and then ends the program. The search and the copy run off
// the user-interface thread, with their progress on the running button. The
// last folders are kept in 【FILEBAK】.ini. Closing the window discards it.
class frmFileBak : public QWidget {
    Q_OBJECT
public:
    // exit ends the program at once, without the exit question, after a
    // restore; it must outlive the window.
    explicit frmFileBak(ExitActions &exit, QWidget *parent = nullptr);
    ~frmFileBak() override;

    // The openers: show the window, then disable the other mode's button.
    void mnuBakTasks_Click();
    void mnuImportTasks_Click();

    // Whether a backup or restore is running.
    bool busy() const { return m_busy; }

    QString sourceFolder() const { return m_source; }
    QString backupFolder() const { return m_backup; }

Q_SIGNALS:
    // A backup or restore has ended and its box was answered.
    void operationFinished();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void OpenSet();
    void SaveSet();
    void cmdSelectDir_Click();
    void cmdBak_Click();
    void cmdImport_Click();
    // What an operation off the thread gives back: its text, what the
    // search found on one side only, and lines for the message log.
    struct Outcome {
        QString text;
        bool onlyInSource = false;
        bool onlyInBackup = false;
        QStringList logLines;
    };
    using Progress = std::function<void(int, int)>;
    // Runs work off the user-interface thread, with every button disabled and
    // the progress on button; finish gets the outcome back on this thread.
    void runOffThread(QPushButton *button, std::function<Outcome(const Progress &)> work,
                      std::function<void(const Outcome &)> finish);
    void showProgress(QPushButton *button, int percent);

    QLineEdit *txtBakPath = nullptr;
    QPushButton *cmdSelectDir = nullptr;
    QPushButton *cmdBak = nullptr;
    QPushButton *cmdImport = nullptr;
    QPushButton *cmdClose = nullptr;
    ExitActions &m_exit;
    QString m_source;
    QString m_backup;
    bool m_busy = false;
    QPointer<QThread> m_thread;
};
