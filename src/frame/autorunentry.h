#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The station's start with the desktop session: an XDG autostart entry named
// after the product title in $XDG_CONFIG_HOME/autostart (~/.config/autostart
// by default), whose Exec holds the program's path, quoted; a station set up
// on a program folder of its own ($TOLLANIX_HOME) is started through env with
// that folder, so it comes back on the same lists and settings. An earlier
// version's entry, "MySoftware.desktop" in the same folder, is only read and
// deleted. Entries are UTF-8 and written atomically.
class AutoRunEntry {
public:
    // programPath: the executable to start; folder: where the entries lie;
    // programHome: the program folder the entry starts it on, "" for none.
    AutoRunEntry(QString programPath, QString folder = defaultFolder(), QString programHome = {});

    static QString defaultFolder();

    // The program path of the entry, "" when there is none or it names nothing.
    QString autoRunValueGet() const;
    QString oldAutoRunValueGet() const;

    // enable false: deletes the entry; enable and removeOld: deletes the old
    // entry only; enable alone: writes the entry with the program's path.
    // Gives false when the file could not be written or deleted (a missing
    // file counts as deleted), or when a program path holding "=" would have
    // to go through env.
    bool autoRunSet(bool enable, bool removeOld);

    QString programPath() const { return m_programPath; }
    QString entryPath() const;
    QString oldEntryPath() const;

    // The Exec value that starts exactly this program (on programHome when
    // given), and back: the program of an Exec value, behind env and its
    // variables ("" when the value is empty or its quotes never close).
    static QString execValue(const QString &programPath, const QString &programHome = {});
    static QString execProgram(const QString &execValue);
    // The arguments of an Exec value; nullopt when a quote never closes.
    static std::optional<QStringList> execArguments(const QString &execValue);

private:
    static QString programOfEntry(const QString &path);

    QString m_programPath;
    QString m_folder;
    QString m_programHome;
};
