#pragma once

#include <QString>
#include <QStringList>

// Access to one INI file of the program folder. Holds only the file's path:
// every read sees the file's current content and every write replaces the
// file atomically at once.
class Class1 {
public:
    // Reads ask for the whole value unless a caller bounds it.
    static constexpr int WholeValue = -1;

    // Points the object at a file (blanks around the path dropped); the file
    // need not exist.
    void SpecifyIni(const QString &FilePathName);
    QString path() const { return m_path; }

    // Writes key=Value into [Section]; blanks after the value are dropped,
    // blanks before it kept in the file. False without a path, when a name or
    // the value holds a control character other than tab (CR, LF, NUL, ...)
    // or would read back as something else, when the file cannot be read, or
    // when it could not be written.
    bool WriteString(const QString &Section, const QString &key, const QString &Value);

    // The stored value; empty for a missing file, section or key. With a Size
    // of n the value is cut to at most n - 1 code-page bytes, never inside a
    // character.
    QString ReadString(const QString &Section, const QString &key, int Size = WholeValue) const;

    // The value as a decimal integer (leading digits); 0 when missing or not a number.
    int ReadInt(const QString &Section, const QString &key) const;

    // Fills rSectionName with every section name in file order followed by
    // one empty element, and gives the count minus one; -1 (array untouched)
    // when the file has no section or is missing.
    int getSectionsName(QStringList &rSectionName) const;

    // Removes [SectionName] with all its keys. False when the file could not be written.
    bool DelIniSec(const QString &SectionName);

private:
    bool noIniFile() const { return m_path.isEmpty(); }

    QString m_path;
};
