#include "store/messagelog.h"

#include "platform/clock.h"
#include "platform/filebytes.h"
#include "platform/programfolder.h"
#include "platform/textcodec.h"
#include "store/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <utility>

namespace {

const QByteArray lineBreak = QByteArrayLiteral("\r\n");

// Line breaks, tabs and every other control character become one blank.
QString oneLine(const QString &text)
{
    // A whole run becomes a single blank, so CR LF followed by a tab leaves one blank, not three.
    static const QRegularExpression controls(QStringLiteral("[\\p{Cc}\\x{2028}\\x{2029}]+"));
    QString line = text;
    return line.replace(controls, QStringLiteral(" "));
}

// Renames a log file that is there but cannot be read (or is no text) out of
// the new log's way, so no write replaces it; gives its new name, "" when
// there was no such file or it could not be renamed.
QString setAsideUnreadable(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral("-无法读取-") +
                                             appClock().now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    for (int n = 0; n < 100; ++n) {
        const QString target = stem + (n > 0 ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".txt");
        if (!QFileInfo::exists(target) && QFile::rename(path, target))
            return QFileInfo(target).fileName();
    }
    return {};
}

// Not owned: the destructor of the installed log clears it, so later messages are held again.
MessageLog *installedLog = nullptr;
QStringList heldBeforeInstall;

} // namespace

MessageLog::MessageLog(QObject *parent)
    : QObject(parent),
      m_path(programFile(fileName()))
{
}

MessageLog::~MessageLog()
{
    if (installedLog == this)
        installedLog = nullptr;
}

QString MessageLog::text() const
{
    QString box = m_lines.join(QStringLiteral("\r\n"));
    if (m_logFirstLine && !m_lines.isEmpty())
        box += QStringLiteral("\r\n");
    return box;
}

void MessageLog::load()
{
    const std::optional<QString> stored = TextFile::read(m_path);
    m_loaded = true;
    QStringList held = std::exchange(m_heldBeforeLoad, {});
    if (stored) {
        const QString &loaded = *stored;
        static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
        const QStringList lines = loaded.split(breaks, Qt::SkipEmptyParts);
        const bool endsWithBreak = loaded.endsWith(QLatin1Char('\n')) || loaded.endsWith(QLatin1Char('\r'));
        resetTo(lines, endsWithBreak);
    } else if (const QString keptAs = setAsideUnreadable(m_path); !keptAs.isEmpty()) {
        held.append(QLatin1Char('[') + nowStampText() + QStringLiteral("]消息记录文件无法读取，已改名保留为：") +
                    keptAs);
    }
    for (const QString &line : held)
        appendLine(line);
    countLines();
    if (!held.isEmpty())
        setCountText(QString::number(m_logCount) + QStringLiteral("条"));
}

void MessageLog::addMessage(const QString &text)
{
    const QString line = oneLine(text);
    if (line.trimmed().isEmpty())
        return;
    if (!m_loaded) {
        m_heldBeforeLoad << line;
        return;
    }
    ++m_logCount;
    setCountText(QString::number(m_logCount) + QStringLiteral("条"));
    Q_EMIT messageAdded();
    // The 36500th message is still kept; the next one replaces everything. The count restarts at
    // 0, so the notice line itself is not counted.
    if (m_logCount > MaxMessages) {
        // The message that overflows is dropped with the rest.
        m_logCount = 0;
        setCountText({});
        resetTo({QLatin1Char('[') + nowStampText() + QStringLiteral("]消息已超出36500条,已自动清空")}, false);
        return;
    }
    appendLine(line);
}

void MessageLog::clear()
{
    m_logCount = 0;
    setCountText({});
    resetTo({}, false);
}

void MessageLog::tidyAndRewrite()
{
    writeFile();
}

void MessageLog::countLines()
{
    m_logCount = int(m_lines.size());
}

void MessageLog::appendLine(const QString &line)
{
    // m_bytes must stay the encoding of text(). While m_logFirstLine is set it already ends with a
    // break, so a second one here would put an empty line into the file.
    if (!m_lines.isEmpty() && !m_logFirstLine)
        m_bytes += lineBreak;
    m_bytes += TextCodec::encode(line);
    m_lines << line;
    m_logFirstLine = false;
    writeFile();
    Q_EMIT lineAppended(line);
}

void MessageLog::resetTo(const QStringList &lines, bool endsWithBreak)
{
    // The lines and the flag must be set before text() is called, since it builds the box from
    // both.
    m_lines = lines;
    m_logFirstLine = endsWithBreak && !lines.isEmpty();
    m_bytes = TextCodec::encode(text());
    writeFile();
    Q_EMIT textReset();
}

void MessageLog::setCountText(const QString &text)
{
    if (text == m_countText)
        return;
    m_countText = text;
    Q_EMIT countTextChanged(text);
}

void MessageLog::writeFile()
{
    QString error;
    bool written;
    if (m_lines.isEmpty()) {
        written = FileBytes::write(m_path, {}, &error);
    } else if (m_logFirstLine) {
        written = FileBytes::write(m_path, m_bytes, &error); // the text ends with its break already
    } else {
        // The break goes on and off again, so the text is not copied.
        m_bytes += lineBreak;
        written = FileBytes::write(m_path, m_bytes, &error);
        m_bytes.chop(lineBreak.size());
    }
    // Only the first failure in a row is reported; a successful write clears the flag, so a later
    // failure is reported again.
    if (!written && !m_writeFailing)
        qWarning("message log: cannot write %s (%s); keeping the lines and writing again at the next message",
                 qUtf8Printable(m_path), qUtf8Printable(error));
    m_writeFailing = !written;
}

void installMessageLog(MessageLog *log)
{
    installedLog = log;
    if (!log)
        return;
    // A log that has not loaded yet puts these into its own waiting list, so they still land
    // behind the file's lines, in the order they came.
    const QStringList held = std::exchange(heldBeforeInstall, {});
    for (const QString &text : held)
        log->addMessage(text);
}

void addMessage(const QString &text)
{
    if (installedLog)
        installedLog->addMessage(text);
    else
        heldBeforeInstall << text;
}

void logLine(const QString &text)
{
    // The stamp is made now, so a line that has to wait keeps the time it was logged.
    addMessage(QLatin1Char('[') + nowStampText() + QLatin1Char(']') + text);
}
