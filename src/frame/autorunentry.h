#pragma once

#include <QString>

// The station's start with the desktop session: an XDG autostart entry named
// after the product title in $XDG_CONFIG_HOME/autostart (~/.config/autostart
// by default), whose Exec holds the program's path, quoted. An earlier
// version's entry, "MySoftware.desktop" in the same folder, is only read and
// deleted. Entries are UTF-8 and written atomically.
class AutoRunEntry {
public:
    // programPath: the executable to start; folder: where the entries lie.
    AutoRunEntry(QString programPath, QString folder = defaultFolder());

    static QString defaultFolder();

    // The program path of the entry, "" when there is none or it names nothing.
    QString autoRunValueGet() const;
    QString oldAutoRunValueGet() const;

    // enable false: deletes the entry; enable and removeOld: deletes the old
    // entry only; enable alone: writes the entry with the program's path.
    // Gives false when the file could not be written or deleted (a missing
    // file counts as deleted).
    bool autoRunSet(bool enable, bool removeOld);

    QString programPath() const { return m_programPath; }
    QString entryPath() const;
    QString oldEntryPath() const;

    // The Exec value that starts exactly this program, and back: the program
    // of an Exec value ("" when the value is empty or its quotes never close).
    static QString execValue(const QString &programPath);
    static QString execProgram(const QString &execValue);

private:
    static QString programOfEntry(const QString &path);

    QString m_programPath;
    QString m_folder;
};
