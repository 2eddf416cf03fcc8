/*
 * Decides whether a name may become a file in the program folder and builds its path.
 * itemFilePath() relies on check(), which in turn asks isStationFileName(), so a path is given
 * only for a name that passed every test.
 */
#include "common/namecheck.h"

#include "platform/programfolder.h"
#include "platform/textcodec.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace NameCheck {

QStringList stationFileNames()
{
    return {
        QStringLiteral("【CONTROL】"), QStringLiteral("【TIMERSET】"),     QStringLiteral("【SONG】"),
        QStringLiteral("【DATE】"),    QStringLiteral("【IMAGE】"),        QStringLiteral("【SCROLL】"),
        QStringLiteral("【BGMUSIC】"), QStringLiteral("【PRESENTATION】"), QStringLiteral("【TTS】"),
        QStringLiteral("【PLAYLOG】"), QStringLiteral("【FILEBAK】"),      QStringLiteral("TONE"),
    };
}

// Strips at most one suffix: "tone.TXT" becomes "tone" and matches TONE, while "TONE.ini.txt"
// becomes "TONE.ini" and does not.
bool isStationFileName(const QString &name)
{
    QString base = name.trimmed();
    for (const QLatin1StringView suffix : {QLatin1StringView(".ini"), QLatin1StringView(".txt")}) {
        if (base.endsWith(suffix, Qt::CaseInsensitive)) {
            base.chop(suffix.size());
            break;
        }
    }
    // Built on the first call and reused afterwards.
    static const QStringList own = stationFileNames();
    return std::any_of(own.cbegin(), own.cend(),
                       [&](const QString &n) { return n.compare(base, Qt::CaseInsensitive) == 0; });
}

// The first failing test decides the verdict. The length test avoids encoding short names: 24
// units give at most 96 bytes and pass at once, while 25 could reach 100 and are measured exactly.
Verdict check(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return Verdict::Empty;
    for (const QChar c : ForbiddenCharacters)
        if (trimmed.contains(c))
            return Verdict::ForbiddenCharacter;
    for (const QChar c : trimmed)
        if (TextCodec::isControl(c))
            return Verdict::ControlCharacter;
    // No character takes more than four code-page bytes a UTF-16 unit.
    if (trimmed.size() * 4 >= MaxBytes && TextCodec::byteLength(trimmed) >= MaxBytes)
        return Verdict::TooLong;
    if (isStationFileName(trimmed))
        return Verdict::StationFileName;
    return Verdict::Usable;
}

std::optional<QString> itemFilePath(const QString &name, const QString &suffix)
{
    if (check(name) != Verdict::Usable)
        return std::nullopt;
    // Made absolute and cleaned so that the text comparison below compares like with like.
    const QString folder = QDir::cleanPath(QDir(programFolder()).absolutePath());
    // A suffix "/x.ini" on the name "a" would give a file in subfolder a, whose folder differs, so
    // it is refused.
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + name.trimmed() + suffix);
    // The name passed the test, so only a strange suffix could lead elsewhere.
    if (QFileInfo(path).absolutePath() != folder)
        return std::nullopt;
    return path;
}

} // namespace NameCheck
