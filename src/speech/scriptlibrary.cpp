/*
 * Keeps an ini list of topics and one text file per topic in step. Nothing is held in memory:
 * lookups go through load, which reads the list and the text of each named entry again. Storing
 * writes the text before the list entry, while removing rewrites the list before it deletes the
 * text, so a failed step ends the work before a listed text is deleted.
 */
#include "speech/scriptlibrary.h"

#include "common/namecheck.h"
#include "platform/filebytes.h"
#include "platform/programfolder.h"
#include "platform/textcodec.h"
#include "store/inilist.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString NameKey = QStringLiteral("PresentationName");
const QString IndexKey = QStringLiteral("PresentationIndex");

NumberedList list()
{
    return NumberedList(ScriptLibrary::listFile(), QStringLiteral("Presentation"), NameKey, IndexKey);
}

bool sameTopic(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

IniFields fieldsOf(const QString &topic, int section)
{
    return {{NameKey, topic}, {IndexKey, QString::number(section)}};
}

} // namespace

QString ScriptLibrary::listFile()
{
    return programFile(QStringLiteral("【PRESENTATION】.ini"));
}

QList<Script> ScriptLibrary::load()
{
    QList<Script> scripts;
    for (const NumberedItem &item : list().read().items) {
        const QString topic = item.value(NameKey).trimmed();
        if (!topic.isEmpty())
            scripts.append(Script{item.section, topic, readText(topic)});
    }
    return scripts;
}

QList<Script> ScriptLibrary::search(const QString &keyword)
{
    QList<Script> hits;
    // An empty keyword would match every topic; ScriptListTab turns it away before calling.
    for (const Script &script : load())
        if (script.topic.contains(keyword, Qt::CaseInsensitive))
            hits.append(script);
    return hits;
}

QString ScriptLibrary::textFile(const QString &topic)
{
    const auto path = NameCheck::itemFilePath(topic, QStringLiteral(".txt"));
    return path ? programFileAnyCase(QFileInfo(*path).fileName()) : QString();
}

QString ScriptLibrary::readText(const QString &topic)
{
    const auto bytes = FileBytes::read(textFile(topic));
    return bytes ? TextCodec::decode(*bytes) : QString();
}

bool ScriptLibrary::writeText(const QString &path, const QString &text)
{
    // Line breaks are stored as CR LF, however the text box gave them.
    QString lines = text;
    // Reducing CR LF to LF first keeps the second step from doubling the CR: "a\r\nb\nc" becomes
    // "a\r\nb\r\nc".
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return !path.isEmpty() && FileBytes::write(path, TextCodec::encode(lines + QStringLiteral("\r\n")));
}

bool ScriptLibrary::topicTaken(const QString &topic, const QString &ownTopic)
{
    for (const Script &script : load()) {
        const bool own = !ownTopic.isEmpty() && sameTopic(script.topic, ownTopic);
        if (!own && sameTopic(script.topic, topic))
            return true;
    }
    return false;
}

int ScriptLibrary::add(const QString &topic, const QString &text)
{
    const auto path = NameCheck::itemFilePath(topic, QStringLiteral(".txt"));
    // A refused name or a failed write ends here, before the list gains an entry.
    if (!path || !writeText(*path, text))
        return 0;
    return list().add({{NameKey, topic.trimmed()}});
}

ScriptLibrary::EditResult ScriptLibrary::edit(const QString &loadedTopic, const QString &topic, const QString &text)
{
    int section = 0;
    for (const Script &script : load())
        if (!loadedTopic.trimmed().isEmpty() && sameTopic(script.topic, loadedTopic))
            section = script.section;
    if (section == 0)
        return EditResult::Gone;
    // Looked up before the new file is written, so that a search ignoring letter case cannot meet
    // the new file instead.
    const QString oldPath = textFile(loadedTopic);
    const auto newPath = NameCheck::itemFilePath(topic, QStringLiteral(".txt"));
    if (!newPath || !writeText(*newPath, text))
        return EditResult::Failed;
    if (!list().update(section, fieldsOf(topic.trimmed(), section)))
        return EditResult::Failed;
    // Both paths can lead to the same file, for instance when the topic is unchanged or differs
    // just in letter case on a file system that ignores it. Removing the old path would then
    // delete the text just written.
    if (!oldPath.isEmpty() && QFileInfo(oldPath) != QFileInfo(*newPath))
        QFile::remove(oldPath);
    return EditResult::Saved;
}

bool ScriptLibrary::mayDelete(int visibleRows, const QString &selectedTopic, const QString &keyword)
{
    const bool searchHit = !keyword.isEmpty() && selectedTopic.contains(keyword, Qt::CaseSensitive);
    // A single visible row that matches the keyword gets past this check, because a search may
    // show one script out of many; the library size then decides.
    if (visibleRows <= 1 && !searchHit)
        return false;
    return load().size() > 1;
}

bool ScriptLibrary::remove(const QString &topic)
{
    QList<IniFields> kept;
    bool found = false;
    for (const Script &script : load()) {
        // The first match is left out and kept.size() + 1 numbers the rest without gaps: removing
        // the script of section 5 from sections 2, 5 and 7 leaves 1 and 2.
        if (!found && sameTopic(script.topic, topic))
            found = true;
        else
            kept.append(fieldsOf(script.topic, kept.size() + 1));
    }
    if (!found || !list().rewrite(kept))
        return false;
    QFile::remove(textFile(topic));
    return true;
}
