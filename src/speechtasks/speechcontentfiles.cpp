/*
 * Finds and reads the content file that belongs to a task name. The folder listing is taken at the
 * first lookup and kept, so a file added later is reached only by the exact name.
 */
#include "speechtasks/speechcontentfiles.h"

#include "common/namecheck.h"
#include "platform/programfolder.h"
#include "store/textfile.h"

#include <QDir>

SpeechContentFiles::SpeechContentFiles(QString folder)
    : m_folder(std::move(folder))
{
}

SpeechContentFiles SpeechContentFiles::station()
{
    return SpeechContentFiles(programFolder());
}

std::optional<QString> SpeechContentFiles::pathOf(const QString &strNameTask)
{
    const QString suffix = QStringLiteral(".ini");
    // The name becomes part of a path, so it is tested before anything is built from it.
    if (NameCheck::check(strNameTask) != NameCheck::Verdict::Usable)
        return std::nullopt;
    const QString fileName = strNameTask.trimmed() + suffix;
    if (!m_byFoldedName) {
        m_byFoldedName.emplace();
        const QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString &name : names)
            if (!m_byFoldedName->contains(name.toLower()))
                m_byFoldedName->insert(name.toLower(), name);
    }
    // The exact name first, then the first in name order with case ignored.
    const QString folded = fileName.toLower();
    const QString found = m_byFoldedName->value(folded);
    // The disk test matters when two files differ only in case: the map holds one spelling, yet
    // the exact name must win.
    if (found.isEmpty() || found == fileName || QFileInfo::exists(QDir(m_folder).filePath(fileName)))
        return QDir(m_folder).filePath(fileName);
    return QDir(m_folder).filePath(found);
}

std::optional<QString> SpeechContentFiles::readINIcnt(const QString &strNameTask)
{
    const std::optional<QString> path = pathOf(strNameTask);
    if (!path)
        return std::nullopt;
    return TextFile::read(*path).value_or(QString());
}
