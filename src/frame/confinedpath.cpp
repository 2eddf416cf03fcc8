#include "frame/confinedpath.h"

#include <QDir>
#include <QFileInfo>

namespace ConfinedPath {

namespace {
QString refuse(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return {};
}
} // namespace

bool inside(const QString &path, const QString &root)
{
    return path == root || root == QLatin1String("/") || path.startsWith(root + QLatin1Char('/'));
}

QString makeFolder(const QString &root, const QString &relative, QString *why)
{
    const QString top = QFileInfo(root).canonicalFilePath();
    if (top.isEmpty())
        return refuse(why, QStringLiteral("文件夹不存在：") + root);
    QString at = top;
    for (const QString &level : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (level == QLatin1String(".") || level == QLatin1String(".."))
            return refuse(why, QStringLiteral("路径不能含有“.”或“..”：") + relative);
        const QString next = at + QLatin1Char('/') + level;
        const QFileInfo info(next);
        if (!info.exists() && !info.isSymLink()) {
            // A level made here is a real folder inside root.
            if (!QDir().mkdir(next))
                return refuse(why, QStringLiteral("无法创建文件夹：") + next);
            at = next;
            continue;
        }
        const QString real = info.canonicalFilePath();
        if (real.isEmpty() || !info.isDir())
            return refuse(why, QStringLiteral("不是文件夹：") + next);
        if (!inside(real, top))
            return refuse(why, next + QStringLiteral("链接到") + top + QStringLiteral("以外的") + real);
        at = real;
    }
    return at;
}

} // namespace ConfinedPath
