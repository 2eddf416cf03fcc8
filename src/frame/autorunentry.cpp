#include "frame/autorunentry.h"

#include "platform/filebytes.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

namespace {
const QString productTitle = QStringLiteral("澜岱多媒体定时播放系统");

// Escapes of a desktop-entry string value (\s \n \t \r \\).
QString escapeString(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

QString unescapeString(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\\') || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const QChar next = text[++i];
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        default: out += next;
        }
    }
    return out;
}

bool removeIfThere(const QString &path)
{
    return !QFile::exists(path) || QFile::remove(path);
}
} // namespace

AutoRunEntry::AutoRunEntry(QString programPath, QString folder)
    : m_programPath(std::move(programPath)), m_folder(std::move(folder))
{
}

QString AutoRunEntry::defaultFolder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart");
}

QString AutoRunEntry::entryPath() const
{
    return m_folder + QLatin1Char('/') + productTitle + QStringLiteral(".desktop");
}

QString AutoRunEntry::oldEntryPath() const
{
    return m_folder + QStringLiteral("/MySoftware.desktop");
}

QString AutoRunEntry::autoRunValueGet() const
{
    return programOfEntry(entryPath());
}

QString AutoRunEntry::oldAutoRunValueGet() const
{
    return programOfEntry(oldEntryPath());
}

bool AutoRunEntry::autoRunSet(bool enable, bool removeOld)
{
    if (!enable)
        return removeIfThere(entryPath());
    if (removeOld)
        return removeIfThere(oldEntryPath());
    if (!QDir().mkpath(m_folder))
        return false;
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1\n"
                                        "Exec=%2\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(productTitle, execValue(m_programPath));
    return FileBytes::write(entryPath(), text.toUtf8());
}

QString AutoRunEntry::execValue(const QString &programPath)
{
    // Always quoted: inside the quotes ", `, $ and \ take a backslash, and
    // a percent sign is doubled so it is no field code.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return escapeString(quoted);
}

QString AutoRunEntry::execProgram(const QString &execValue)
{
    const QString command = unescapeString(execValue).trimmed();
    QString program;
    if (command.startsWith(QLatin1Char('"'))) {
        qsizetype i = 1;
        for (; i < command.size() && command[i] != QLatin1Char('"'); ++i) {
            if (command[i] == QLatin1Char('\\') && i + 1 < command.size())
                ++i;
            program += command[i];
        }
        if (i == command.size())
            return {};
    } else {
        program = command.section(QLatin1Char(' '), 0, 0);
    }
    return program.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

QString AutoRunEntry::programOfEntry(const QString &path)
{
    const std::optional<QByteArray> bytes = FileBytes::read(path);
    if (!bytes)
        return {};
    bool inMainGroup = false;
    const QStringList lines = QString::fromUtf8(*bytes).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (inMainGroup && line.startsWith(QLatin1String("Exec"))) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0 && line.left(eq).trimmed() == QLatin1String("Exec"))
                return execProgram(line.mid(eq + 1).trimmed());
        }
    }
    return {};
}
