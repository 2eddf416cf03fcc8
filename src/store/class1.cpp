/*
 * Reads and writes single values of one INI file through the shared cache. Each call fetches the
 * document for m_path; a write changes a copy and stores that, so documents other readers hold
 * stay as they were. SpecifyIni() must come first: with an empty path reads give empty results and
 * writes fail.
 */
#include "store/class1.h"

#include "platform/textcodec.h"
#include "store/inicache.h"
#include "store/leadingnumber.h"

void Class1::SpecifyIni(const QString &FilePathName)
{
    m_path = FilePathName.trimmed();
}

bool Class1::WriteString(const QString &Section, const QString &key, const QString &Value)
{
    if (noIniFile())
        return false;
    const auto current = IniCache::get(m_path);
    if (!current) // never replace a file that could not be read
        return false;
    IniDocument doc = *current;
    if (!doc.setValue(Section, key, Value))
        return false;
    return IniCache::store(m_path, doc);
}

QString Class1::ReadString(const QString &Section, const QString &key, int Size) const
{
    if (noIniFile())
        return {};
    const auto doc = IniCache::get(m_path);
    if (!doc)
        return {};
    const QString value = doc->value(Section, key).value_or(QString());
    if (Size == WholeValue)
        return value;
    // One byte is kept back from the bound: a Size of 10 gives at most 9 bytes.
    return TextCodec::truncateToBytes(value, Size - 1);
}

int Class1::ReadInt(const QString &Section, const QString &key) const
{
    return leadingInt(ReadString(Section, key));
}

int Class1::getSectionsName(QStringList &rSectionName) const
{
    if (noIniFile())
        return -1;
    const auto doc = IniCache::get(m_path);
    if (!doc)
        return -1;
    const QStringList names = doc->sectionNames();
    if (names.isEmpty())
        return -1;
    rSectionName = names;
    rSectionName.append(QString());
    // With the empty element added, this is the index of the last real name: sections a and b give
    // the list a, b, "" and the result 1.
    return int(names.size()) - 1;
}

bool Class1::DelIniSec(const QString &SectionName)
{
    if (noIniFile())
        return false;
    const auto current = IniCache::get(m_path);
    if (!current)
        return false;
    IniDocument doc = *current;
    if (!doc.removeSection(SectionName))
        return true; // nothing to remove
    return IniCache::store(m_path, doc);
}
