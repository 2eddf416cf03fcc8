#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The no-play dates (停播日期) and their file 【DATE】.ini:
//   [Holiday]            Date0 .. Date(n-1) = "yyyy-MM-dd"
//   [The number of Date] quantity = n
// The dates are kept as "yyyy-MM-dd" texts in calendar order, each once.
class NoPlayDates {
public:
    enum class AddResult { Added, Duplicate, WriteFailed };

    explicit NoPlayDates(QString path);
    // The station's file in the program folder.
    static NoPlayDates station();

    // Start-up read: loads the file, drops dates before today and rewrites
    // the file. A value that is not a date is skipped with a log line; after
    // such a value, or when the file cannot be read (logged by the store), the
    // file is left as it is, so nothing stored is lost. Gives the log lines.
    QStringList loadAtStart(const QDate &today);

    // Adds a date; a date already listed is refused. On a failed write the
    // list stays as it was.
    AddResult add(const QDate &date, QString *error = nullptr);
    // Removes a date (a date not listed changes nothing and writes nothing).
    // On a failed write the list stays as it was.
    bool remove(const QString &date, QString *error = nullptr);

    // Replaces the file with the list; refused when the file holds what could
    // not be read, so a list read from it never replaces it.
    bool write(QString *error = nullptr) const;

    const QStringList &dates() const { return m_dates; }
    bool contains(const QDate &date) const;

private:
    QString m_path;
    QStringList m_dates;
};
