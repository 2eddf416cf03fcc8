#include "store/inidocument.h"

#include "platform/filebytes.h"
#include "platform/textcodec.h"

#include <QFileInfo>

namespace {
const QByteArray utf8Bom("\xEF\xBB\xBF");

// A section header is "[name]" after blanks; the name ends at the first "]".
std::optional<QString> headerName(const QString &trimmed)
{
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'), 1);
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}
} // namespace

bool IniDocument::isStorable(const QString &text)
{
    // Control characters other than tab would make the line unreadable.
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t'))
            return false;
    return true;
}

QByteArray IniDocument::encode(const QString &text) const
{
    return m_utf8 ? text.toUtf8() : TextCodec::encode(text);
}

IniDocument IniDocument::parse(const QByteArray &bytes)
{
    IniDocument doc;
    QByteArray body = bytes;
    if (body.startsWith(utf8Bom)) {
        doc.m_utf8 = true;
        body.remove(0, utf8Bom.size());
    }
    QList<QByteArray> rawLines = body.split('\n');
    if (!rawLines.isEmpty() && rawLines.last().isEmpty())
        rawLines.removeLast();

    for (QByteArray &raw : rawLines) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        bool clean = true;
        const QString text = TextCodec::decodeLine(raw, doc.m_utf8, &clean).trimmed();
        if (!clean)
            ++doc.m_unreadableLines;
        doc.m_hasContent = doc.m_hasContent || !clean || !text.isEmpty();
        if (const auto name = headerName(text)) {
            doc.m_hasReadableSection = doc.m_hasReadableSection || clean;
            Section section;
            section.name = *name;
            section.headerRaw = raw;
            doc.m_sections.append(section);
            continue;
        }
        Line line{raw, {}, {}};
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        if (eq > 0 && !doc.m_sections.isEmpty()) {
            line.key = text.left(eq).trimmed();
            line.value = text.mid(eq + 1).trimmed();
        }
        if (doc.m_sections.isEmpty())
            doc.m_prelude.append(line);
        else
            doc.m_sections.last().lines.append(line);
    }
    doc.reindexSections();
    return doc;
}

std::optional<IniDocument> IniDocument::load(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return IniDocument();
    const auto bytes = FileBytes::read(path);
    if (!bytes)
        return std::nullopt;
    IniDocument doc = parse(*bytes);
    if (!doc.readable())
        return std::nullopt;
    return doc;
}

bool IniDocument::save(const QString &path, QString *error) const
{
    return FileBytes::write(path, toBytes(), error);
}

QByteArray IniDocument::toBytes() const
{
    QByteArray out;
    if (m_utf8)
        out += utf8Bom;
    const auto put = [&out](const QByteArray &raw) {
        out += raw;
        out += "\r\n";
    };
    for (const Line &line : m_prelude)
        put(line.raw);
    for (const Section &section : m_sections) {
        put(section.headerRaw);
        for (const Line &line : section.lines)
            put(line.raw);
    }
    return out;
}

void IniDocument::reindexSections()
{
    m_sectionIndex.clear();
    for (int i = int(m_sections.size()) - 1; i >= 0; --i)
        m_sectionIndex.insert(fold(m_sections.at(i).name), i); // backwards: the first of duplicates wins
    for (Section &section : m_sections) {
        section.keyIndex.clear();
        section.lastKeyLine = -1;
        for (int i = int(section.lines.size()) - 1; i >= 0; --i)
            if (!section.lines.at(i).key.isEmpty()) {
                section.keyIndex.insert(fold(section.lines.at(i).key), i);
                section.lastKeyLine = std::max(section.lastKeyLine, i);
            }
    }
}

const IniDocument::Section *IniDocument::findSection(const QString &name) const
{
    const auto it = m_sectionIndex.constFind(fold(name.trimmed()));
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections.at(*it);
}

bool IniDocument::hasSection(const QString &section) const
{
    return findSection(section) != nullptr;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    if (!s)
        return std::nullopt;
    const auto it = s->keyIndex.constFind(fold(key.trimmed()));
    if (it == s->keyIndex.constEnd())
        return std::nullopt;
    return s->lines.at(*it).value;
}

QList<QPair<QString, QString>> IniDocument::entries(const QString &section) const
{
    QList<QPair<QString, QString>> result;
    const Section *s = findSection(section);
    if (!s)
        return result;
    for (int i = 0; i < s->lines.size(); ++i) {
        const Line &line = s->lines.at(i);
        if (!line.key.isEmpty() && s->keyIndex.value(fold(line.key)) == i)
            result.append({line.key, line.value});
    }
    return result;
}

QStringList IniDocument::sectionNames() const
{
    QStringList names;
    names.reserve(m_sections.size());
    for (const Section &section : m_sections)
        names.append(section.name);
    return names;
}

bool IniDocument::setValue(const QString &sectionName, const QString &keyName, const QString &value)
{
    // Checked before the blanks go: a name ending in a line break is refused, not trimmed.
    if (!isStorable(sectionName) || !isStorable(keyName) || !isStorable(value))
        return false;
    const QString name = sectionName.trimmed();
    const QString key = keyName.trimmed();
    if (name.isEmpty() || key.isEmpty())
        return false;
    // A key holding "=", a name holding "]" or a key line that looks like a
    // section header ("[a]b=1") would read back as something else.
    const QString storedValue = value.trimmed();
    if (key.contains(QLatin1Char('=')) || name.contains(QLatin1Char(']'))
        || headerName(key + QLatin1Char('=') + storedValue))
        return false;
    auto it = m_sectionIndex.constFind(fold(name));
    if (it == m_sectionIndex.constEnd()) {
        Section section;
        section.name = name;
        section.headerRaw = encode(QLatin1Char('[') + name + QLatin1Char(']'));
        m_sections.append(section);
        m_sectionIndex.insert(fold(name), int(m_sections.size()) - 1);
        it = m_sectionIndex.constFind(fold(name));
    }
    Section &section = m_sections[*it];
    const auto keyIt = section.keyIndex.constFind(fold(key));
    if (keyIt != section.keyIndex.constEnd()) {
        Line &line = section.lines[*keyIt];
        line.value = storedValue;
        line.raw = encode(line.key + QLatin1Char('=') + storedValue);
        return true;
    }
    // After the last key line, so blank or foreign lines that follow stay
    // behind it and no key line moves.
    const int at = section.lastKeyLine + 1;
    section.lines.insert(at, Line{encode(key + QLatin1Char('=') + storedValue), key, storedValue});
    section.keyIndex.insert(fold(key), at);
    section.lastKeyLine = at;
    return true;
}

bool IniDocument::removeSection(const QString &sectionName)
{
    const auto it = m_sectionIndex.constFind(fold(sectionName.trimmed()));
    if (it == m_sectionIndex.constEnd())
        return false;
    m_sections.removeAt(*it);
    reindexSections();
    return true;
}
