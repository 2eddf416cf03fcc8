/*
 * Decides whether a task name may become a file name and builds the path of its list file. problem
 * runs from the cheap text tests to the folder test and returns at the first failure; listFilePath
 * calls it first and builds a path only when it reports nothing.
 */
#include "tasks/tasknamecheck.h"

#include "platform/programfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace TaskNameCheck {

namespace {
const QStringList stationFiles = {
    QStringLiteral("【SONG】"),    QStringLiteral("【TTS】"),      QStringLiteral("【CONTROL】"),
    QStringLiteral("【TIMERSET】"), QStringLiteral("【DATE】"),     QStringLiteral("【IMAGE】"),
    QStringLiteral("【SCROLL】"),  QStringLiteral("【BGMUSIC】"),  QStringLiteral("【PRESENTATION】"),
    QStringLiteral("【PLAYLOG】"), QStringLiteral("【FILEBAK】"),
};
} // namespace

QString problem(const QString &name)
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        return QStringLiteral("任务名称为空");
    for (const QChar c : n) {
        // The format category covers invisible characters such as the zero-width space, which
        // trimming does not remove.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return QStringLiteral("任务名称「%1」含有控制字符").arg(n);
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return QStringLiteral("任务名称「%1」含有路径分隔符").arg(n);
    }
    for (const QString &own : stationFiles)
        if (n.compare(own, Qt::CaseInsensitive) == 0)
            return QStringLiteral("任务名称「%1」是本软件自用的文件名").arg(n);
    const QFileInfo file(programFile(n + QStringLiteral(".ini")));
    if (QDir(file.absolutePath()) != QDir(programFolder()))
        return QStringLiteral("任务名称「%1」指向软件目录以外").arg(n);
    return {};
}

std::optional<QString> listFilePath(const QString &name, QString *reason)
{
    const QString why = problem(name);
    if (!why.isEmpty()) {
        if (reason)
            *reason = why;
        return std::nullopt;
    }
    // Trimmed as in problem, so the path returned is the one that was tested.
    return programFile(name.trimmed() + QStringLiteral(".ini"));
}

} // namespace TaskNameCheck
