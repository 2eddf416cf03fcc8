#include "frame/machinesettings.h"

#include "platform/programfolder.h"
#include "store/class1.h"

namespace MachineSettings {

namespace {
Class1 controlFile()
{
    Class1 ini;
    ini.SpecifyIni(programFile(QStringLiteral("【CONTROL】.ini")));
    return ini;
}
} // namespace

QString audioDevice()
{
    const QString device = controlFile().ReadString(QStringLiteral("音频输出"), QStringLiteral("Device"));
    return device.isEmpty() ? QStringLiteral("auto") : device;
}

ShutdownCommand shutdownCommand()
{
    const Class1 ini = controlFile();
    const QString section = QStringLiteral("关机命令");
    ShutdownCommand command;
    const QString program = ini.ReadString(section, QStringLiteral("Program"));
    if (!program.isEmpty())
        command.program = program;
    const QString schedule = ini.ReadString(section, QStringLiteral("Schedule"));
    if (!schedule.isEmpty())
        command.scheduleArguments = schedule.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString cancel = ini.ReadString(section, QStringLiteral("Cancel"));
    if (!cancel.isEmpty())
        command.cancelArguments = cancel.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return command;
}

} // namespace MachineSettings
