/*
 * Serves two INI files through the single object m_ini: each read or write goes through control()
 * or timer(), which select the file first. Both return a reference to that same object, so it has
 * to be used before the other is called. A control() reference kept across a timer() call would
 * address the timer file.
 */
#include "frame/optionsettingsfile.h"

#include "common/controlini.h"
#include "frame/optionkeys.h"
#include "frame/settingsrules.h"
#include "platform/programfolder.h"

Class1 &OptionSettingsFile::control()
{
    m_ini.SpecifyIni(ControlIni::controlIniPath());
    return m_ini;
}

Class1 &OptionSettingsFile::timer()
{
    m_ini.SpecifyIni(programFile(OptionKeys::TimerFile));
    return m_ini;
}

QString OptionSettingsFile::readControl(const QString &section, const QString &key)
{
    return control().ReadString(section, key);
}

QString OptionSettingsFile::readTimer(const QString &section, const QString &key)
{
    return timer().ReadString(section, key);
}

ClockFontSettings OptionSettingsFile::readClockFont()
{
    return StoredFont::read(control(), ControlIni::ClockFontSection, StoredFont::NameOptional);
}

bool OptionSettingsFile::writeBox(const QString &key, int state)
{
    return writeControl(ControlIni::Boxes, key, QString::number(state));
}

bool OptionSettingsFile::writeControl(const QString &section, const QString &key, const QString &value)
{
    return control().WriteString(section, key, value);
}

bool OptionSettingsFile::writeWorkingPeriod(int state, QTime start, QTime end)
{
    using namespace ControlIni;
    bool written = writeControl(WorkingPeriodSection, WorkingPeriodOn, QString::number(state));
    // The write stands left of && so that it runs even after a failure; the other way round, a
    // failed first key would skip the remaining two. One failure makes the final result false,
    // though other keys may have been stored.
    written = writeControl(WorkingPeriodSection, WorkingPeriodStart, SettingsRules::timeText(start)) && written;
    return writeControl(WorkingPeriodSection, WorkingPeriodEnd, SettingsRules::timeText(end)) && written;
}

bool OptionSettingsFile::writeShutdownTime(QTime time)
{
    return timer().WriteString(OptionKeys::ShutdownSection, OptionKeys::ShutdownTime, SettingsRules::timeText(time));
}
