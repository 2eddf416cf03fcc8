#include "store/messagelog.h"

#include "platform/clock.h"
#include "platform/filebytes.h"
#include "platform/programfolder.h"
#include "platform/textcodec.h"
#include "store/textfile.h"

#include <QRegularExpression>

#include <utility>

namespace {

const QByteArray lineBreak = QByteArrayLiteral("\r\n");

QString oneLine(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("[\r\n]+"));
    QString line = text;
    return line.replace(breaks, QStringLiteral(" "));
}

MessageLog *installedLog = nullptr;
QStringList heldBeforeInstall;

} // namespace

MessageLog::MessageLog(QObject *parent) : QObject(parent), m_path(programFile(fileName())) {}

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
    if (stored) {
        const QString &loaded = *stored;
        static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
        const QStringList lines = loaded.split(breaks, Qt::SkipEmptyParts);
        const bool endsWithBreak = loaded.endsWith(QLatin1Char('\n')) || loaded.endsWith(QLatin1Char('\r'));
        resetTo(lines, endsWithBreak);
    }
    const QStringList held = std::exchange(m_heldBeforeLoad, {});
    for (const QString &line : held)
        appendLine(line);
    countLines();
    if (!held.isEmpty())
        setCountText(QString::number(m_logCount) + QStringLiteral("条"));
}

void MessageLog::addMessage(const QString &text)
{
    const QString line = oneLine(text);
    if (line.isEmpty())
        return;
    if (!m_loaded) {
        m_heldBeforeLoad << line;
        return;
    }
    ++m_logCount;
    setCountText(QString::number(m_logCount) + QStringLiteral("条"));
    Q_EMIT messageAdded();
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
    } else {
        // The break goes on and off again, so the text is not copied.
        m_bytes += lineBreak;
        written = FileBytes::write(m_path, m_bytes, &error);
        m_bytes.chop(lineBreak.size());
    }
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
    addMessage(QLatin1Char('[') + nowStampText() + QLatin1Char(']') + text);
}
