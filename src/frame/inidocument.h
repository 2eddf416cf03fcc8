#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The private-profile layout, held in memory: "[section]" lines, "key=value"
// lines and whatever else the file holds. Section and key names match without
// regard to letter case; blanks around names and values are dropped on
// reading. Lines the engine does not change keep their bytes exactly, so a
// file with bytes the code page cannot read loses nothing at the next write.
class IniDocument {
public:
    IniDocument() = default;

    // Parses file bytes (CR LF or LF lines; a UTF-8 byte-order mark makes the
    // document UTF-8, which it then stays).
    static IniDocument parse(const QByteArray &bytes);

    // Reads a file; a missing file gives an empty document, an unreadable one nullopt.
    static std::optional<IniDocument> load(const QString &path);

    // Replaces the file atomically with this document.
    bool save(const QString &path, QString *error = nullptr) const;

    QByteArray toBytes() const;

    bool hasSection(const QString &section) const;
    // The first value of the key, nullopt when the section or key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;
    // Keys and values of a section in file order (first of duplicates only).
    QList<QPair<QString, QString>> entries(const QString &section) const;
    QStringList sectionNames() const;

    // Replaces the value in place, or adds the key at the end of its section,
    // or the section at the end of the document. False (nothing changed) when
    // a name or the value holds CR, LF or NUL, or the section or key is empty.
    bool setValue(const QString &section, const QString &key, const QString &value);
    // Removes the section with all its lines; false when it was not there.
    bool removeSection(const QString &section);

    // True when a name or value can be stored: no CR, LF or NUL.
    static bool isStorable(const QString &text);

private:
    struct Line {
        QByteArray raw;    // bytes as read or as written, without line end
        int section = -1;  // index into m_sections of the section it belongs to
        QString key;       // lower-cased key for key lines, empty otherwise
    };
    struct Section {
        QString name;      // as written in the file
        int headerLine = -1;
    };

    QByteArray encode(const QString &text) const;
    QString decode(const QByteArray &bytes) const;
    int findSection(const QString &name) const;
    int findKeyLine(int section, const QString &key) const;
    int lastLineOf(int section) const;
    void reindex();

    QList<Line> m_lines;
    QList<Section> m_sections;
    QHash<QString, int> m_sectionIndex;           // lower-cased name -> first section
    QHash<QString, int> m_keyIndex;               // "section\nkey" lower-cased -> line
    bool m_utf8 = false;
};
