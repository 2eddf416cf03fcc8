/*
 * Converts the stored preset list to a QStringList and back. Reading goes through IniCache and
 * checks the count against the keys that are really there. Writing fills a fresh document first
 * and hands it over whole, so a refused value ends the save before the file is touched.
 */
#include "speech/bgmusicpresets.h"

#include "platform/programfolder.h"
#include "store/inicache.h"

namespace {

const QString Section = QStringLiteral("BGMUSIC");
const QString CountKey = QStringLiteral("BGCOUNT");

QString pathKey(int i)
{
    return QStringLiteral("BG%1").arg(i);
}

// The number of the key when it is "BG" and decimal digits, else -1.
int keyNumber(const QString &key)
{
    if (!key.startsWith(QLatin1String("BG"), Qt::CaseInsensitive))
        return -1;
    bool isNumber = false;
    const int n = key.mid(2).toInt(&isNumber);
    // The digit check turns away what toInt alone would accept, such as the sign in "BG-1" or
    // "BG+1"; BGCOUNT gives -1 because "COUNT" is no number.
    return isNumber && n >= 0 && key.size() > 2 && key.at(2).isDigit() ? n : -1;
}

} // namespace

QString BgMusicPresets::file()
{
    return programFile(QStringLiteral("【BGMUSIC】.ini"));
}

QStringList BgMusicPresets::load()
{
    const auto doc = IniCache::get(file());
    if (!doc)
        return {};
    bool isNumber = false;
    const int count = doc->value(Section, CountKey).value_or(QString()).toInt(&isNumber);
    if (!isNumber || count <= 0)
        return {};
    // The highest key limits the count: with BGCOUNT 100 and only BG0 and BG2 present, highest is
    // 2 and the loop gives three paths, the middle one empty.
    int highest = -1;
    for (const auto &entry : doc->entries(Section))
        highest = std::max(highest, keyNumber(entry.first));
    QStringList paths;
    for (int i = 0; i < std::min(count, highest + 1); ++i)
        paths.append(doc->value(Section, pathKey(i)).value_or(QString()));
    return paths;
}

bool BgMusicPresets::save(const QStringList &paths)
{
    IniDocument doc;
    if (!doc.setValue(Section, CountKey, QString::number(paths.size())))
        return false;
    for (int i = 0; i < paths.size(); ++i)
        if (!doc.setValue(Section, pathKey(i), paths.at(i)))
            return false;
    return IniCache::rewrite(file(), doc);
}
