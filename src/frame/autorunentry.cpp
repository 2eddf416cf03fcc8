#include "frame/autorunentry.h"

#include "platform/filebytes.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

namespace {
const QString productTitle = QStringLiteral("澜岱多媒体定时播放系统");
const QString envProgram = QStringLiteral("/usr/bin/env");
// Ends in "=" so that the folder can be appended directly.
const QString homeVariable = QStringLiteral("TOLLANIX_HOME=");

// Escapes of a desktop-entry string value (\s \n \t \r \\).
QString escapeString(const QString &text)
{
    // Spaces are written as they are, although unescapeString() also understands \s.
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
        // A single backslash at the very end has nothing to escape and is kept.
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
        // Drops the backslash and keeps the character, which is also how a doubled backslash
        // becomes one.
        default: out += next;
        }
    }
    return out;
}

// A file that is already absent counts as success, so switching off twice gives true both times.
bool removeIfThere(const QString &path)
{
    return !QFile::exists(path) || QFile::remove(path);
}
} // namespace

AutoRunEntry::AutoRunEntry(QString programPath, QString folder, QString programHome)
    : m_programPath(std::move(programPath)),
      m_folder(std::move(folder)),
      m_programHome(std::move(programHome))
{
}

QString AutoRunEntry::defaultFolder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset and an empty variable read alike, and both fall back to the home folder.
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

// Empty when the entry cannot be read, has no Exec key in its main group, or names no program
// there.
QString AutoRunEntry::autoRunValueGet() const
{
    return programOfEntry(entryPath());
}

QString AutoRunEntry::oldAutoRunValueGet() const
{
    return programOfEntry(oldEntryPath());
}

// The flags choose one of three actions. With enable false the current entry goes, whatever
// removeOld says; with both true only the old entry goes and nothing is written; with enable alone
// the current entry is written. Replacing an old entry therefore takes two calls.
bool AutoRunEntry::autoRunSet(bool enable, bool removeOld)
{
    if (!enable)
        return removeIfThere(entryPath());
    if (removeOld)
        return removeIfThere(oldEntryPath());
    // env would take a program path holding "=" for one more variable.
    if (!m_programHome.isEmpty() && m_programPath.contains(QLatin1Char('=')))
        return false;
    // Creates missing parent folders too, and also succeeds when the folder is already there.
    if (!QDir().mkpath(m_folder))
        return false;
    // One arg() call fills both places at once, so a percent sign and digit inside an inserted
    // value are not taken for another place marker.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1\n"
                                        "Exec=%2\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(productTitle, execValue(m_programPath, m_programHome));
    return FileBytes::write(entryPath(), text.toUtf8());
}

QString AutoRunEntry::execValue(const QString &programPath, const QString &programHome)
{
    // Every argument quoted: inside the quotes ", `, $ and \ take a
    // backslash, and a percent sign is doubled so it is no field code.
    const auto quoted = [](const QString &argument) {
        QString out = QStringLiteral("\"");
        for (const QChar c : argument) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                out += QLatin1Char('\\');
            if (c == QLatin1Char('%'))
                out += QLatin1Char('%');
            out += c;
        }
        return out + QLatin1Char('"');
    };
    QString command = quoted(programPath);
    // Name and value share one pair of quotes, so a blank in the folder does not split them. Home
    // "/srv/s" and program "/opt/p" give /usr/bin/env "TOLLANIX_HOME=/srv/s" "/opt/p".
    if (!programHome.isEmpty())
        command = envProgram + QLatin1Char(' ') + quoted(homeVariable + programHome) + QLatin1Char(' ') + command;
    // The second layer works on the finished command: a backslash in a path, doubled by the
    // quoting, is doubled again and stands in the file as four.
    return escapeString(command);
}

// Splits a command into its arguments. A blank text gives an empty list, an unclosed quote gives
// nullopt.
std::optional<QStringList> AutoRunEntry::execArguments(const QString &execValue)
{
    const QString command = unescapeString(execValue);
    QStringList arguments;
    qsizetype i = 0;
    while (true) {
        while (i < command.size() && (command[i] == QLatin1Char(' ') || command[i] == QLatin1Char('\t')))
            ++i;
        if (i == command.size())
            return arguments;
        QString argument;
        if (command[i] == QLatin1Char('"')) {
            for (++i; i < command.size() && command[i] != QLatin1Char('"'); ++i) {
                // The character after a backslash is taken as it is, so an escaped quote does not
                // end the argument.
                if (command[i] == QLatin1Char('\\') && i + 1 < command.size())
                    ++i;
                argument += command[i];
            }
            if (i == command.size())
                return std::nullopt;
            // Steps over the closing quote. Text directly behind it starts a new argument.
            ++i;
        } else {
            for (; i < command.size() && command[i] != QLatin1Char(' ') && command[i] != QLatin1Char('\t'); ++i)
                argument += command[i];
        }
        // Undoes the doubling of percent signs; a field code such as %u stays in the argument.
        arguments.append(argument.replace(QStringLiteral("%%"), QStringLiteral("%")));
    }
}

QString AutoRunEntry::execProgram(const QString &execValue)
{
    const std::optional<QStringList> arguments = execArguments(execValue);
    if (!arguments || arguments->isEmpty())
        return {};
    // env and the variables it sets stand before the program.
    qsizetype at = 0;
    // For env, "TOLLANIX_HOME=/srv/s" and "/opt/p" the index stops at 2, the program. The loop
    // passes over anything holding "=", a program path included, which is why autoRunSet() refuses
    // such a path when a home is set.
    if (arguments->at(0) == QLatin1String("env") || arguments->at(0).endsWith(QLatin1String("/env"))) {
        at = 1;
        while (at < arguments->size() && arguments->at(at).contains(QLatin1Char('=')))
            ++at;
    }
    // A command of env and variables alone names no program and gives an empty text.
    return at < arguments->size() ? arguments->at(at) : QString();
}

QString AutoRunEntry::programOfEntry(const QString &path)
{
    const std::optional<QByteArray> bytes = FileBytes::read(path);
    if (!bytes)
        return {};
    // Other groups of an entry can hold an Exec key of their own, so only lines below the main
    // heading count.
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
            // The whole key is compared after trimming: "Exec = /opt/p" is taken, while a longer
            // key that merely begins with Exec is passed over. The first match decides, even when
            // it yields no program.
            if (eq > 0 && line.left(eq).trimmed() == QLatin1String("Exec"))
                return execProgram(line.mid(eq + 1).trimmed());
        }
    }
    return {};
}
