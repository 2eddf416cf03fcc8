/*
 * Converts an advert between its ini file and AdvertFile. load takes the settings from the cached
 * document and the two lists through KeyedList, using the same layouts that fillList writes with,
 * so a changed key name holds for both directions. save fills a new document instead of editing
 * the old one, so keys that fill does not write are gone afterwards. Neither fill nor save calls
 * check.
 */
#include "playback/advertfile.h"

#include "store/inicache.h"
#include "store/inidocument.h"
#include "store/inilist.h"
#include "store/leadingnumber.h"

namespace {
const QString settings = QStringLiteral("设置");
const QString volumeKey = QStringLiteral("个性音量");
const QString orderKey = QStringLiteral("图片播放模式");
const QString switchKey = QStringLiteral("图片切换时间");
const QString musicModeKey = QStringLiteral("音乐模式");
const QString playMusicKey = QStringLiteral("播放音乐");
const QString muteKey = QStringLiteral("停播日期音乐静音");
const KeyedListLayout pictureLayout{QStringLiteral("图片"), QStringLiteral("图片路径"), QStringLiteral("图片文件数量"),
                                    QStringLiteral("数量")};
const KeyedListLayout musicLayout{QStringLiteral("歌曲"), QStringLiteral("歌曲名称"), QStringLiteral("多媒体文件数量"),
                                  QStringLiteral("多媒体数量")};

// last is included: with last 1, a stored 2 gives nullopt.
std::optional<int> option(int value, int last)
{
    return value >= 0 && value <= last ? std::optional<int>(value) : std::nullopt;
}

// Three pictures give 数量=3 and the keys 图片路径0 to 图片路径2. setValue stands left of && so that one
// failure does not skip the values after it; fill does the same.
bool fillList(IniDocument &doc, const KeyedListLayout &layout, const QStringList &values)
{
    bool ok = doc.setValue(layout.countSection, layout.countKey, QString::number(values.size()));
    for (int i = 0; i < values.size(); ++i)
        ok = doc.setValue(layout.section, layout.word + QString::number(i), values.at(i)) && ok;
    return ok;
}
} // namespace

AdvertFile::Check AdvertFile::check(const QString &switchTime, const QString &volume)
{
    const int seconds = leadingInt(switchTime);
    if (switchTime.trimmed().isEmpty() || seconds < 5 || seconds > 60)
        return Check::BadSwitchTime;
    const int level = leadingInt(volume);
    // 0 is a valid level, so an empty text needs its own test and cannot be told by its number.
    if (volume.trimmed().isEmpty() || level < 0 || level > 100)
        return Check::BadVolume;
    return Check::Ok;
}

AdvertFile AdvertFile::load(const QString &path, QStringList *log)
{
    AdvertFile file;
    const auto doc = IniCache::get(path);
    if (!doc) {
        if (log)
            log->append(QStringLiteral("媒体广告文件无法读取：%1").arg(path));
        return file;
    }
    file.pictures = KeyedList::read(path, pictureLayout).values;
    file.music = KeyedList::read(path, musicLayout).values;
    // A missing key reads as an empty text.
    const auto number = [&doc](const QString &key) {
        return leadingInt(doc->value(settings, key).value_or(QString()));
    };
    file.pictureOrder = option(number(orderKey), 1);
    file.musicMode = option(number(musicModeKey), 2);
    // Only the number is kept, and its range is not checked here; check does that for the texts it
    // is given.
    file.volume = QString::number(number(volumeKey));
    file.switchTime = QString::number(number(switchKey));
    file.noDateMute = number(muteKey) != 0;
    return file;
}

bool AdvertFile::fill(IniDocument &doc) const
{
    bool ok = doc.setValue(settings, volumeKey, volume);
    ok = fillList(doc, pictureLayout, pictures) && ok;
    // An unset order is stored as 0 (loop), an unset music mode below as 1 (also loop).
    ok = doc.setValue(settings, orderKey, QString::number(pictureOrder.value_or(0))) && ok;
    ok = doc.setValue(settings, switchKey, switchTime) && ok;
    ok = fillList(doc, musicLayout, music) && ok;
    ok = doc.setValue(settings, musicModeKey, QString::number(musicMode.value_or(1))) && ok;
    // Written as a constant; load does not read this key.
    ok = doc.setValue(settings, playMusicKey, QStringLiteral("1")) && ok;
    ok = doc.setValue(settings, muteKey, noDateMute ? QStringLiteral("1") : QStringLiteral("0")) && ok;
    return ok;
}

bool AdvertFile::save(const QString &path, QString *error) const
{
    IniDocument doc;
    // Stops before anything is written, so the file on disk stays as it was.
    if (!fill(doc)) {
        if (error)
            *error = QStringLiteral("a value cannot be stored");
        return false;
    }
    return doc.save(path, error);
}
