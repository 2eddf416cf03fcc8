#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// The private-profile layout, held in memory: "[section]" lines, "key=value"
// lines and whatever else the file holds. Section and key names match without
// regard to letter case; blanks around names and values are dropped on
// reading. Lines the engine does not change keep their bytes exactly, so a
// file with bytes the code page cannot read loses nothing at the next write.
// A document is used by one thread at a time, reads included.
class IniDocument {
public:
    IniDocument() = default;

    // Parses file bytes (CR LF or LF lines; a UTF-8 byte-order mark at the
    // start makes the document UTF-8, which it then stays; a mark anywhere
    // else is part of its line).
    static IniDocument parse(const QByteArray &bytes);

    // Reads a file; a missing file (or an empty path) gives an empty
    // document; nullopt when the file cannot be read or is not readable().
    static std::optional<IniDocument> load(const QString &path);

    // False when the bytes have content but not one readable "[section]"
    // line: random bytes, a binary, text of another kind.
    bool readable() const { return !m_hasContent || m_hasReadableSection; }
    // Lines with bytes the code page cannot read or control characters. They
    // keep their bytes at every write, but a list read from such a file is
    // not all of it.
    int unreadableLines() const { return m_unreadableLines; }
    // True when the bytes end inside a line (no line end after the last
    // one): a file cut short, most likely, whose last section is not whole.
    bool endsInMidLine() const { return m_endsInMidLine; }

    // Replaces the file atomically with this document.
    bool save(const QString &path, QString *error = nullptr) const;

    // The file's bytes, every line ended by CR LF.
    QByteArray toBytes() const;

    bool hasSection(const QString &section) const;
    // The value of the key (the first of duplicates); nullopt when the
    // section or key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;
    // Keys and values of a section in file order (first of duplicate keys only).
    QList<QPair<QString, QString>> entries(const QString &section) const;
    // Every key line of a section in file order, duplicates included: for a
    // reader that tells duplicates apart itself, at no lookup's cost.
    QList<QPair<QString, QString>> keyLines(const QString &section) const;
    // Every section name in file order, duplicates included.
    QStringList sectionNames() const;
    // entries() of the section at that place of sectionNames(): a reader
    // walking every section needs no lookup by name.
    QList<QPair<QString, QString>> entriesAt(qsizetype section) const;

    // Replaces the value in place (the key's bytes up to its "=" kept), or
    // adds the key after the last key of its section, or the section at the
    // end of the document. The line keeps the value's leading blanks and
    // drops its trailing ones. False (nothing
    // changed) when a name or the value is not storable, a name is empty, or
    // the line would read back as something else.
    bool setValue(const QString &section, const QString &key, const QString &value);
    // Removes the (first) section with all its lines; false when it was not there.
    bool removeSection(const QString &section);

    // True when a name or value can be stored: no control character but tab
    // (so no CR, LF or NUL).
    static bool isStorable(const QString &text);

private:
    struct Line {
        QByteArray raw; // bytes as read or as written, without line end
        QString key;    // key as written, empty for lines that are not key=value
        QString value;
    };
    struct Section {
        QString name; // as written in the file
        QByteArray headerRaw;
        QList<Line> lines; // the lines after the header
        // Folded key -> first line holding it; only for a long section, built
        // at its first lookup, so a list read line by line never pays for it.
        mutable QHash<QString, int> keyIndex;
        mutable bool indexed = false;
        int lastKeyLine = -1;

        // The first line holding the key (any letter case); -1 when none.
        int find(const QString &key) const;
        // Drops keyIndex and finds lastKeyLine again from the lines.
        void reindex();
    };
    // Up to this many lines a section is searched line by line: a list of
    // twenty thousand short sections then costs no index of its own each.
    static constexpr int IndexedSectionLines = 24;

    static QString fold(const QString &name) { return name.toLower(); }
    static QList<QPair<QString, QString>> entriesOf(const Section &section);
    QByteArray encode(const QString &text) const;
    // Whether a key line's bytes are read as exactly this key and value.
    bool readsBackAs(const QByteArray &raw, const QString &key, const QString &value) const;
    const Section *findSection(const QString &name) const;
    // The first section of that (trimmed) name in any letter case; -1 when none.
    int sectionAt(const QString &name) const;
    void indexSection(int at) const;
    void reindexSections();

    QByteArray m_bytes;    // the bytes parsed; unchanged lines point into them
    QList<Line> m_prelude; // lines before the first section
    QList<Section> m_sections;
    // Built at the first lookup by name, so a reader that walks the sections
    // in order never pays for them.
    mutable QHash<QString, int> m_sectionIndex; // folded name -> first section
    // Name as written -> section, for each first section of its folded name:
    // a lookup by the name the file holds needs no folded copy of it.
    mutable QHash<QString, int> m_writtenSectionIndex;
    mutable bool m_sectionsIndexed = false;
    bool m_utf8 = false;
    bool m_hasContent = false;
    bool m_hasReadableSection = false;
    int m_unreadableLines = 0;
    bool m_endsInMidLine = false;
};
