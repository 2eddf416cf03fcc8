#include "store/inidocument.h"

#include "platform/filebytes.h"
#include "platform/textcodec.h"

#include <QFileInfo>

#include <algorithm>

namespace {
const QByteArray utf8Bom("\xEF\xBB\xBF");

// A section header is "[name]" after blanks; the name ends at the first "]".
std::optional<QString> headerName(QStringView trimmed)
{
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'), 1);
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed().toString();
}
// The text as a string, shared with the like line's when it holds the same:
// the sections of a list are alike ("Name", "Time", ... and values such as
// "开"), and each key and common value then takes one allocation, not one per
// section.
QString sharedText(QStringView text, const QString &alike)
{
    return alike.size() == text.size() && alike == text ? alike : text.toString();
}
} // namespace

bool IniDocument::isStorable(const QString &text)
{
    // Control characters other than tab would make the line unreadable.
    for (const QChar c : text)
        if (TextCodec::isControl(c) && c != QLatin1Char('\t'))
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
    doc.m_bytes = bytes;
    QByteArrayView body = doc.m_bytes;
    if (body.startsWith(utf8Bom)) {
        doc.m_utf8 = true;
        body = body.sliced(utf8Bom.size());
    }
    doc.m_endsInMidLine = !body.isEmpty() && !body.endsWith('\n');
    QList<QByteArrayView> raws;
    raws.reserve(body.count('\n') + 1);
    for (qsizetype at = 0; at < body.size();) {
        qsizetype end = body.indexOf('\n', at);
        if (end < 0)
            end = body.size();
        QByteArrayView raw = body.sliced(at, end - at);
        at = end + 1;
        if (raw.endsWith('\r'))
            raw.chop(1);
        raws.append(raw);
    }
    // Lines that open with "[" head a section, most likely: room for the
    // lines up to the next one is made once.
    const auto looksLikeHeader = [](QByteArrayView raw) { return raw.trimmed().startsWith('['); };
    const auto linesUntilNextHeader = [&](qsizetype from) {
        qsizetype to = from;
        while (to < raws.size() && !looksLikeHeader(raws.at(to)))
            ++to;
        return to - from;
    };
    doc.m_sections.reserve(std::count_if(raws.cbegin(), raws.cend(), looksLikeHeader));

    // Text holds in no character a line feed's byte, in the code page as in
    // UTF-8: a body read clean in one piece splits into its lines' texts.
    // Otherwise each line is read alone, and only the damaged ones count.
    bool wholeClean = false;
    const QString wholeText = TextCodec::decodeLines(body, doc.m_utf8, &wholeClean);
    qsizetype textAt = 0;
    const auto nextTextLine = [&] {
        qsizetype end = wholeText.indexOf(QLatin1Char('\n'), textAt);
        if (end < 0)
            end = wholeText.size();
        QStringView line = QStringView(wholeText).sliced(textAt, end - textAt);
        textAt = end + 1;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        return line.trimmed();
    };

    for (qsizetype i = 0; i < raws.size(); ++i) {
        // The line's bytes stay in the file's buffer, which the document keeps.
        const QByteArray raw = QByteArray::fromRawData(raws.at(i).data(), raws.at(i).size());
        bool clean = true;
        QString ownText;
        if (!wholeClean)
            ownText = TextCodec::decodeLine(raw, doc.m_utf8, &clean).trimmed();
        const QStringView text = wholeClean ? nextTextLine() : QStringView(ownText);
        if (!clean)
            ++doc.m_unreadableLines;
        doc.m_hasContent = doc.m_hasContent || !clean || !text.isEmpty();
        if (const auto name = headerName(text)) {
            doc.m_hasReadableSection = doc.m_hasReadableSection || clean;
            Section section;
            section.name = *name;
            section.headerRaw = raw;
            section.lines.reserve(linesUntilNextHeader(i + 1));
            doc.m_sections.append(std::move(section));
            continue;
        }
        Line line{raw, {}, {}};
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        if (eq > 0 && !doc.m_sections.isEmpty()) {
            // The line at the same place of the section before.
            const qsizetype sections = doc.m_sections.size();
            const qsizetype place = doc.m_sections.last().lines.size();
            const Line *alike = sections > 1 && place < doc.m_sections.at(sections - 2).lines.size()
                                    ? &doc.m_sections.at(sections - 2).lines.at(place)
                                    : nullptr;
            line.key = alike ? sharedText(text.left(eq).trimmed(), alike->key) : text.left(eq).trimmed().toString();
            line.value = alike ? sharedText(text.sliced(eq + 1).trimmed(), alike->value)
                               : text.sliced(eq + 1).trimmed().toString();
        }
        if (doc.m_sections.isEmpty())
            doc.m_prelude.append(std::move(line));
        else
            doc.m_sections.last().lines.append(std::move(line));
    }
    doc.reindexSections();
    return doc;
}

std::optional<IniDocument> IniDocument::load(const QString &path)
{
    // A missing file counts as an empty document, so a first write can create it; nullopt is left
    // for a file that exists but cannot be used.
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
    // Each line gets CR LF whatever ended it before, so "a\nb" comes back as "a\r\nb\r\n".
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
    m_writtenSectionIndex.clear();
    m_sectionsIndexed = false;
    for (Section &section : m_sections)
        section.reindex();
}

void IniDocument::indexSection(int at) const
{
    const QString &name = m_sections.at(at).name;
    QString folded = fold(name);
    if (m_sectionIndex.contains(folded)) // the first of duplicates wins
        return;
    m_sectionIndex.insert(std::move(folded), at);
    m_writtenSectionIndex.insert(name, at);
}

int IniDocument::sectionAt(const QString &name) const
{
    if (!m_sectionsIndexed) {
        m_sectionIndex.reserve(m_sections.size());
        m_writtenSectionIndex.reserve(m_sections.size());
        for (int i = 0; i < m_sections.size(); ++i)
            indexSection(i);
        m_sectionsIndexed = true;
    }
    const QString trimmed = name.trimmed();
    if (const auto written = m_writtenSectionIndex.constFind(trimmed); written != m_writtenSectionIndex.constEnd())
        return *written;
    return m_sectionIndex.value(fold(trimmed), -1);
}

void IniDocument::Section::reindex()
{
    keyIndex.clear();
    indexed = false;
    lastKeyLine = -1;
    for (int i = int(lines.size()) - 1; i >= 0 && lastKeyLine < 0; --i)
        if (!lines.at(i).key.isEmpty())
            lastKeyLine = i;
}

int IniDocument::Section::find(const QString &key) const
{
    if (lines.size() > IndexedSectionLines) {
        if (!indexed) {
            keyIndex.reserve(lines.size());
            for (int i = int(lines.size()) - 1; i >= 0; --i) // backwards: the first of duplicates wins
                if (!lines.at(i).key.isEmpty())
                    keyIndex.insert(fold(lines.at(i).key), i);
            indexed = true;
        }
        return keyIndex.value(fold(key), -1);
    }
    for (int i = 0; i < lines.size(); ++i) {
        const QString &k = lines.at(i).key;
        // Texts equal in any letter case have the same length.
        if (k.size() == key.size() && !k.isEmpty() && k.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const IniDocument::Section *IniDocument::findSection(const QString &name) const
{
    const int at = sectionAt(name);
    return at < 0 ? nullptr : &m_sections.at(at);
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
    const int at = s->find(key.trimmed());
    if (at < 0)
        return std::nullopt;
    return s->lines.at(at).value;
}

QList<QPair<QString, QString>> IniDocument::entries(const QString &section) const
{
    const Section *s = findSection(section);
    return s ? entriesOf(*s) : QList<QPair<QString, QString>>();
}

QList<QPair<QString, QString>> IniDocument::entriesAt(qsizetype section) const
{
    return entriesOf(m_sections.at(section));
}

QList<QPair<QString, QString>> IniDocument::entriesOf(const Section &section)
{
    QList<QPair<QString, QString>> result;
    result.reserve(section.lines.size());
    for (int i = 0; i < section.lines.size(); ++i) {
        const Line &line = section.lines.at(i);
        if (!line.key.isEmpty() && section.find(line.key) == i)
            result.append({line.key, line.value});
    }
    return result;
}

QList<QPair<QString, QString>> IniDocument::keyLines(const QString &section) const
{
    QList<QPair<QString, QString>> result;
    const Section *s = findSection(section);
    if (!s)
        return result;
    result.reserve(s->lines.size());
    for (const Line &line : s->lines)
        if (!line.key.isEmpty())
            result.append({line.key, line.value});
    return result;
}

QStringList IniDocument::sectionNames() const
{
    QStringList names;
    names.reserve(m_sections.size());
    // Sections sharing a name are all listed, although lookups reach only the first of them.
    for (const Section &section : m_sections)
        names.append(section.name);
    return names;
}

bool IniDocument::readsBackAs(const QByteArray &raw, const QString &key, const QString &value) const
{
    const QString text = TextCodec::decodeLine(raw, m_utf8).trimmed();
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    return eq > 0 && !headerName(text) && QStringView(text).left(eq).trimmed() == key &&
           QStringView(text).sliced(eq + 1).trimmed() == value;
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
    // A key holding "=" or a name holding "]" would read back as something
    // else; so would a key line that looks like a section header ("[a]b=1"),
    // which the read-back test of the line refuses.
    const QString storedValue = value.trimmed();
    // Blanks before the value stay in the file, as the forerunner's writer
    // kept them (a mode stored as " 1"); reading drops them again.
    qsizetype end = value.size();
    while (end > 0 && value.at(end - 1).isSpace())
        --end;
    const QString writtenValue = value.left(end);
    if (key.contains(QLatin1Char('=')) || name.contains(QLatin1Char(']')))
        return false;
    int sectionAtName = sectionAt(name);
    if (sectionAtName >= 0) {
        const int keyAt = m_sections.at(sectionAtName).find(key);
        if (keyAt >= 0) {
            // The key keeps its own bytes up to its "=", whatever they hold
            // (blanks, a byte-order mark, bytes the code page cannot read).
            Line &line = m_sections[sectionAtName].lines[keyAt];
            const QByteArray raw = line.raw.left(line.raw.indexOf('=') + 1) + encode(writtenValue);
            if (!readsBackAs(raw, line.key, storedValue))
                return false;
            line.value = storedValue;
            line.raw = raw;
            return true;
        }
    }
    const QByteArray raw = encode(key + QLatin1Char('=') + writtenValue);
    if (!readsBackAs(raw, key, storedValue))
        return false;
    if (sectionAtName < 0) {
        Section section;
        section.name = name;
        section.headerRaw = encode(QLatin1Char('[') + name + QLatin1Char(']'));
        m_sections.append(section);
        sectionAtName = int(m_sections.size()) - 1;
        indexSection(sectionAtName); // sectionAt() above has built the index
    }
    Section &section = m_sections[sectionAtName];
    // After the last key line, so blank or foreign lines that follow stay
    // behind it and no key line moves.
    const int at = section.lastKeyLine + 1;
    section.lines.insert(at, Line{raw, key, storedValue});
    section.lastKeyLine = at;
    if (section.indexed)
        section.keyIndex.insert(fold(key), at);
    return true;
}

bool IniDocument::removeSection(const QString &sectionName)
{
    const int at = sectionAt(sectionName);
    if (at < 0)
        return false;
    m_sections.removeAt(at);
    reindexSections();
    return true;
}
