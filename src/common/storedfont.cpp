/*
 * Carries a font between an INI section and a FontChoice. read() fills the fields key by key, and
 * over() lays whatever is present on a starting choice, so a section that breaks off halfway still
 * changes the part before the break. write() puts out the same keys in the notation that
 * fontSize(), fontFlag() and StoredColour::parse() read.
 */
#include "common/storedfont.h"

#include "common/storedcolour.h"
#include "store/class1.h"

namespace {
std::optional<double> fontSize(const QString &stored)
{
    bool ok = false;
    const double size = stored.toDouble(&ok);
    // Beyond 2160 points no font renders; the label keeps its size then.
    if (!ok || !(size > 0) || size > 2160)
        return std::nullopt;
    return size;
}

// Keeps "not stored" apart from "off": an empty text or "1" gives nullopt, not false.
std::optional<bool> fontFlag(const QString &stored)
{
    if (stored.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (stored.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

QString flagText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}
} // namespace

StoredFont StoredFont::read(const Class1 &ini, const QString &section, NameRule rule)
{
    const auto value = [&](const char *key) { return ini.ReadString(section, QString::fromLatin1(key)); };
    StoredFont font;
    if (const QString name = value("Name"); !name.isEmpty())
        font.name = name;
    else if (rule == NameRequired)
        return font;
    // Assigns and tests in one step. With Size "12", Bold "True" and Italic "yes", size and bold
    // are set and everything from italic on stays absent.
    if (!(font.pointSize = fontSize(value("Size"))))
        return font;
    // The test asks whether a value is present, not whether it is true, so a stored "False" lets
    // the reading go on.
    if (!(font.bold = fontFlag(value("Bold"))))
        return font;
    if (!(font.italic = fontFlag(value("Italic"))))
        return font;
    if (!(font.underline = fontFlag(value("Underline"))))
        return font;
    if (!(font.strikeOut = fontFlag(value("FontStrikethru"))))
        return font;
    // Must stay the last key read: complete() takes a present colour as proof that size and styles
    // were read too.
    font.foreColorBgr = StoredColour::parse(value("ForeColor"));
    return font;
}

bool StoredFont::write(Class1 &ini, const QString &section, const FontChoice &font)
{
    const QList<QPair<QString, QString>> keys{
        {QStringLiteral("Name"), font.family},
        {QStringLiteral("Size"), QString::number(float(font.pointSize))},
        {QStringLiteral("Bold"), flagText(font.bold)},
        {QStringLiteral("Italic"), flagText(font.italic)},
        {QStringLiteral("Underline"), flagText(font.underline)},
        {QStringLiteral("FontStrikethru"), flagText(font.strikeOut)},
        {QStringLiteral("ForeColor"), QString::number(StoredColour::fromRgb(font.rgb))},
    };
    bool written = true;
    // WriteString stands before the && so that a failed key does not keep the later ones from
    // being written.
    for (const auto &[key, value] : keys)
        written = ini.WriteString(section, key, value) && written;
    return written;
}

FontChoice StoredFont::over(FontChoice choice) const
{
    if (name)
        choice.family = *name;
    if (pointSize)
        choice.pointSize = *pointSize;
    if (bold)
        choice.bold = *bold;
    if (italic)
        choice.italic = *italic;
    if (underline)
        choice.underline = *underline;
    if (strikeOut)
        choice.strikeOut = *strikeOut;
    // Stored numbers are BGR, the choice is RGB: a stored 255 becomes 0xFF0000, red. A number
    // without a known colour leaves the choice's colour alone.
    if (foreColorBgr)
        if (const auto rgb = StoredColour::rgb(*foreColorBgr))
            choice.rgb = *rgb;
    return choice;
}
