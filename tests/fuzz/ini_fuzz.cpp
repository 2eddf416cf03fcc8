// The INI engine: any bytes parse; what is written back reads back the same;
// an edit in place changes the one line it edits, keeps every byte of the
// others, and reads back what it wrote. Byte 0 picks the key to edit (or a
// new one), byte 1 the value; the rest is the file.
#include "fuzzsupport.h"

#include "store/inidocument.h"

#include <QStringList>

namespace {
using Entries = QList<QPair<QString, QString>>;

// Section name -> entries, first of duplicate sections.
QList<QPair<QString, Entries>> contentOf(const IniDocument &doc)
{
    QList<QPair<QString, Entries>> content;
    QStringList seen;
    for (const QString &name : doc.sectionNames()) {
        if (seen.contains(name.toLower()))
            continue;
        seen.append(name.toLower());
        content.append({name, doc.entries(name)});
    }
    return content;
}

// The lines of the file the document writes, its byte-order mark apart.
QList<QByteArray> linesOf(const IniDocument &doc)
{
    QByteArray bytes = doc.toBytes();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return bytes.split('\n');
}

// Whether after is before with its line `at` replaced (replaced) or with
// lines inserted in one place: an edit's whole change.
bool oneChange(const QList<QByteArray> &before, const QList<QByteArray> &after, bool replaced)
{
    const qsizetype inserted = after.size() - before.size();
    if (replaced ? inserted != 0 : inserted < 1 || inserted > 2)
        return false;
    qsizetype at = 0;
    while (at < before.size() && before.at(at) == after.at(at))
        ++at;
    const qsizetype skip = replaced ? 1 : inserted;
    return at >= before.size() || before.mid(at + (replaced ? 1 : 0)) == after.mid(at + skip);
}

bool sameKey(const QString &s1, const QString &k1, const QString &s2, const QString &k2)
{
    return s1.compare(s2, Qt::CaseInsensitive) == 0 && k1.compare(k2, Qt::CaseInsensitive) == 0;
}

QString valueFor(uint8_t pick, const QByteArray &file)
{
    static const QStringList values{QStringLiteral("2"),
                                    QString(),
                                    QStringLiteral("  x y  "),
                                    QStringLiteral("开"),
                                    QString(QChar(0xFEFF)) + QStringLiteral("v"),
                                    QStringLiteral("a=b"),
                                    QStringLiteral("[x]"),
                                    QStringLiteral("值=[节]"),
                                    QStringLiteral("\xe2\x82\xac")};
    if (pick < values.size())
        return values.at(pick);
    return QString::fromUtf8(file.right(pick % 24)); // some of the file's own text
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray file = Fuzz::bytes(data + 2, size - 2);
    const IniDocument doc = IniDocument::parse(file);
    const auto content = contentOf(doc);

    const IniDocument again = IniDocument::parse(doc.toBytes());
    if (contentOf(again) != content)
        Fuzz::fail("a document written back reads back otherwise");
    if (!doc.readable())
        return 0;

    QList<QPair<QString, QString>> keys; // section, key
    for (const auto &[section, entries] : content)
        for (const auto &entry : entries)
            keys.append({section, entry.first});
    const qsizetype pick = data[0] % (keys.size() + 2);
    const QString section = pick < keys.size()                          ? keys.at(pick).first
                            : pick == keys.size() && !content.isEmpty() ? content.first().first
                                                                        : QStringLiteral("新节");
    const QString key = pick < keys.size() ? keys.at(pick).second : QStringLiteral("新键");
    const bool existing = doc.value(section, key).has_value();
    const QString value = valueFor(data[1], file);

    IniDocument edited = doc;
    if (!edited.setValue(section, key, value))
        return 0; // refused, nothing changed: no loss
    const QString stored = value.trimmed();
    if (edited.value(section, key) != stored)
        Fuzz::fail("the edited key does not hold its value", key);
    const IniDocument reread = IniDocument::parse(edited.toBytes());
    if (reread.value(section, key) != stored)
        Fuzz::fail("the edited key reads back otherwise", key);
    for (const auto &[s, entries] : content)
        for (const auto &[k, v] : entries)
            if (!sameKey(s, k, section, key) && reread.value(s, k) != doc.value(s, k))
                Fuzz::fail("another key reads back otherwise", k);
    if (!oneChange(linesOf(doc), linesOf(edited), existing))
        Fuzz::fail("an edit changed lines it did not edit");
    return 0;
}
