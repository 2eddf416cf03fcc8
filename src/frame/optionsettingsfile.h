#pragma once

#include "frame/clockfontsettings.h"
#include "store/class1.h"

#include <QString>
#include <QTime>

// Reads and writes the option settings of 【CONTROL】.ini and 【TIMERSET】.ini
// in the program folder. The INI object is pointed at the file again before
// each read or write, so it never holds a stale path.
class OptionSettingsFile {
public:
    // The stored text of a key of 【CONTROL】.ini / 【TIMERSET】.ini; empty
    // when the file, section or key is missing.
    QString readControl(const QString &section, const QString &key);
    QString readTimer(const QString &section, const QString &key);

    // The [时间字体] font, read key by key in the order Name, Size, Bold,
    // Italic, Underline, FontStrikethru, ForeColor. An unusable Name is
    // skipped; the first missing or unusable key after it ends the reading.
    ClockFontSettings readClockFont();

    // A check box's state under [复选控制].
    bool writeBox(const QString &key, int state);
    bool writeControl(const QString &section, const QString &key, const QString &value);
    // The three keys of [广告时间选项], in the order runPic, PicStartTime, PicEndTime.
    bool writeWorkingPeriod(int state, QTime start, QTime end);
    // [定时器时间设置] 关机时间 of 【TIMERSET】.ini.
    bool writeShutdownTime(QTime time);

private:
    Class1 &control();
    Class1 &timer();

    Class1 m_ini;
};
