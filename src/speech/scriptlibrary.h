#pragma once

#include <QList>
#include <QString>

// One broadcast script: its section number in 【PRESENTATION】.ini, its topic
// and the whole text of its text file.
struct Script {
    int section = 0;
    QString topic;
    QString text;
};

// The library of broadcast scripts: 【PRESENTATION】.ini with one
// "Presentation<n>" section per script (PresentationName, PresentationIndex)
// and, per script, the text file "<topic>.txt" of the program folder, in the
// code page and ended by CR LF.
class ScriptLibrary {
public:
    enum class EditResult { Saved, Gone, Failed };

    static QString listFile();

    // Every script in section order, gaps skipped; empty when none is found.
    static QList<Script> load();

    // The scripts whose topic holds the keyword, letter case ignored.
    static QList<Script> search(const QString &keyword);

    // The whole text of a topic's file (found with letter case ignored), its
    // final line end included; empty when the topic is refused as a file name
    // or the file cannot be read.
    static QString readText(const QString &topic);

    // True when a script other than the one loaded as ownTopic (empty for a
    // new script) has the topic, letter case and surrounding blanks ignored.
    static bool topicTaken(const QString &topic, const QString &ownTopic = QString());

    // Stores a new script under the first free section number, its text file
    // first; gives the number, 0 when nothing could be stored.
    static int add(const QString &topic, const QString &text);

    // Stores the script loaded as loadedTopic under topic and text: the
    // section is looked up by loadedTopic (numbers move when a delete
    // renumbers) and keeps its number; the new text file is written before the
    // old one is removed, and a file of an unchanged topic is only rewritten.
    static EditResult edit(const QString &loadedTopic, const QString &topic, const QString &text);

    // False when deleting the selected script would empty the list: the view
    // shows one row that is not a search hit (the keyword, letter case
    // counting, is not in its topic), or the whole library holds one script.
    static bool mayDelete(int visibleRows, const QString &selectedTopic, const QString &keyword);

    // Removes the script of that topic and its text file and rewrites the list
    // as sections 1..n in order, in one write. False when it is not there or
    // the list could not be written.
    static bool remove(const QString &topic);

private:
    static QString textFile(const QString &topic);
    static bool writeText(const QString &path, const QString &text);
};
