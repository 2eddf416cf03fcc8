#pragma once

#include "platform/dialogservice.h"

#include <QList>
#include <QQueue>

#include <optional>

// Answers each box from a script and records what was asked. Installs itself
// as the station's dialog service for its lifetime. An unscripted question is
// answered No, an unscripted file dialog is cancelled.
class ScriptedDialogs final : public DialogService {
public:
    struct Asked {
        QString kind; // "yesno", "message", "files", "file", "save", "folder", "font" or "colour"
        QString text;
        QString title;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void answerYesNo(int answer) { m_yesNo.enqueue(answer); }
    void answerFiles(const QStringList &paths) { m_files.enqueue(paths); }
    // The next font or colour dialog is confirmed with this choice; an
    // unscripted one is cancelled.
    void answerFont(const FontChoice &choice) { m_fonts.enqueue(choice); }
    void answerColour(quint32 rgb) { m_colours.enqueue(rgb); }
    void answerFolder(const QString &path) { m_folders.enqueue(path); }
    // The next single-file open or save dialog gives path.
    void answerFile(const QString &path) { m_singleFiles.enqueue(path); }

    int askYesNo(const QString &prompt, const QString &title) override;
    void showMessage(const QString &text, const QString &title) override;
    QStringList openFiles(const QString &title, const QString &filter, const QString &selectedFilter) override;
    bool chooseFont(FontChoice &choice) override;
    bool chooseColour(quint32 &rgb) override;
    QString chooseFolder(const QString &title) override;
    QString openFile(const QString &title, const QString &filter, const QString &selectedFilter) override;
    QString saveFile(const QString &title, const QString &filter, const QString &selectedFilter) override;

    QList<Asked> asked;
    QString lastFilter;
    QString lastSelectedFilter;
    // What the last font or colour dialog was opened on.
    std::optional<FontChoice> fontShown;
    std::optional<quint32> colourShown;

    // Texts of the message boxes shown, in order.
    QStringList messages() const;

private:
    QQueue<int> m_yesNo;
    QQueue<QStringList> m_files;
    QQueue<FontChoice> m_fonts;
    QQueue<quint32> m_colours;
    QQueue<QString> m_folders;
    QQueue<QString> m_singleFiles;
};
