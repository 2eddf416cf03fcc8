/*
 * Reads the machine's own settings from the control ini and fills in a default where the caller
 * needs one. Each getter opens its own reader through controlFile, so nothing is held between
 * calls. timeServers passes each entry it finds to parseServer, which also serves callers outside
 * this namespace.
 */
#include "frame/machinesettings.h"

#include "common/controlini.h"
#include "store/class1.h"

namespace MachineSettings {

namespace {
Class1 controlFile()
{
    Class1 ini;
    ini.SpecifyIni(ControlIni::controlIniPath());
    return ini;
}
} // namespace

QString audioDevice()
{
    const QString device = controlFile().ReadString(ControlIni::AudioSection, ControlIni::AudioDevice);
    return device.isEmpty() ? QStringLiteral("auto") : device;
}

// Starts from ShutdownCommand's own defaults and replaces just the parts that have a value, so a
// missing key leaves its default alone. Arguments are split at blanks and empty pieces dropped:
// "-h  +1" with two blanks still gives "-h" and "+1". There is no quoting, so one argument cannot
// contain a blank.
ShutdownCommand shutdownCommand()
{
    using namespace ControlIni;
    const Class1 ini = controlFile();
    ShutdownCommand command;
    const QString program = ini.ReadString(ShutdownCommandSection, CommandProgram);
    if (!program.isEmpty())
        command.program = program;
    const QString schedule = ini.ReadString(ShutdownCommandSection, ShutdownSchedule);
    if (!schedule.isEmpty())
        command.scheduleArguments = schedule.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString cancel = ini.ReadString(ShutdownCommandSection, ShutdownCancel);
    if (!cancel.isEmpty())
        command.cancelArguments = cancel.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return command;
}

// The last colon parts host from port. "host" gives port 13 and "host:1300" gives 1300, while
// "host:", "host:0", "host:65536" and ":13" give nullopt.
std::optional<DaytimeServer> parseServer(const QString &entry)
{
    const QString text = entry.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return DaytimeServer{text, 13};
    bool ok = false;
    const uint port = text.mid(colon + 1).toUInt(&ok);
    if (!ok || port == 0 || port > 65535 || colon == 0)
        return std::nullopt;
    return DaytimeServer{text.left(colon), quint16(port)};
}

QList<DaytimeServer> timeServers()
{
    const Class1 ini = controlFile();
    QList<DaytimeServer> servers;
    bool anyKey = false;
    for (int i = 1; i <= 14; ++i) {
        const QString entry = ini.ReadString(ControlIni::TimeServerSection, ControlIni::timeServerKey(i));
        if (entry.trimmed().isEmpty())
            continue;
        // Set before parsing, so an entry that is filled in but malformed still keeps the public
        // servers out; if no entry parses, the list comes back empty.
        anyKey = true;
        if (const auto server = parseServer(entry))
            servers.append(*server);
    }
    if (anyKey)
        return servers;
    // NIST's servers answer the daytime protocol in the layout read here.
    for (const char *host :
         {"time-a-g.nist.gov", "time-b-g.nist.gov", "time-c-g.nist.gov", "time-d-g.nist.gov", "time-e-g.nist.gov",
          "time-a-wwv.nist.gov", "time-b-wwv.nist.gov", "time-c-wwv.nist.gov", "time-d-wwv.nist.gov",
          "time-e-wwv.nist.gov", "time-a-b.nist.gov", "time-b-b.nist.gov", "time-c-b.nist.gov", "time-d-b.nist.gov"})
        servers.append({QString::fromLatin1(host), 13});
    return servers;
}

// Has no default: the value is returned just as it was read.
QString clockSetterProgram()
{
    return controlFile().ReadString(ControlIni::ClockSetterSection, ControlIni::CommandProgram);
}

} // namespace MachineSettings
