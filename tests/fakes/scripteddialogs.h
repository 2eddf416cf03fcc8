#pragma once

#include "platform/dialogservice.h"

#include <QList>
#include <QQueue>

// Answers each box from a script and records what was asked. Installs itself
// as the station's dialog service for its lifetime. An unscripted question is
// answered No, an unscripted file dialog is cancelled.
class ScriptedDialogs final : public DialogService {
public:
    struct Asked {
        QString kind; // "yesno", "message", "files" or "folder"
        QString text;
        QString title;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void answerYesNo(int answer) { m_yesNo.enqueue(answer); }
    void answerFiles(const QStringList &paths) { m_files.enqueue(paths); }
    void answerFolder(const QString &path) { m_folders.enqueue(path); }

    int askYesNo(const QString &prompt, const QString &title) override;
    void showMessage(const QString &text, const QString &title) override;
    QStringList openFiles(const QString &title, const QString &filter, const QString &selectedFilter) override;
    QString chooseFolder(const QString &title) override;

    QList<Asked> asked;
    QString lastFilter;
    QString lastSelectedFilter;

    // Texts of the message boxes shown, in order.
    QStringList messages() const;

private:
    QQueue<int> m_yesNo;
    QQueue<QStringList> m_files;
    QQueue<QString> m_folders;
};
