/*
 * Gathers the strings that lead to a stored setting: the settings file's name, its section names
 * and the key names inside them, so that readers and writers of a setting share one spelling. It
 * reads and writes nothing itself; controlIniPath() gives the path to open, and the constants are
 * then used as section and key. Constants ending in Section are section names, as is Boxes, and
 * the keys follow their section. The strings are stored data: change one and the value already
 * saved under the old name is no longer found, while a constant's C++ name can change freely.
 */
#pragma once

#include "platform/programfolder.h"

#include <QString>

// 【CONTROL】.ini, the station's settings in the program folder: its file name
// and the sections and keys of the settings the console keeps there. The keys
// of [复选控制] hold a check box's state as "0", "1" or "2".
namespace ControlIni {

// The brackets 【】 are part of the file name on disk, so the source has to be compiled as UTF-8 for
// the name to match.
inline const QString FileName = QStringLiteral("【CONTROL】.ini");

// The program folder's 【CONTROL】.ini.
inline QString controlIniPath()
{
    // The path is put together on each call and not kept here.
    return programFile(FileName);
}

// The section of the check box keys listed from here down to FullScreen.
inline const QString Boxes = QStringLiteral("复选控制");
inline const QString PersonalVolume = QStringLiteral("是否使用设定的音量");
inline const QString AlarmTell = QStringLiteral("AlarmTell");
inline const QString AutoBackList = QStringLiteral("自动返回列表");
inline const QString CloseComputer = QStringLiteral("是否执行关机时间");
inline const QString NoPlayCloseComputer = QStringLiteral("noPlayCloseComputer");
// Each weekday has its own key, so code that starts from a day number must map it to one of these
// seven constants itself.
inline const QString Monday = QStringLiteral("周一");
inline const QString Tuesday = QStringLiteral("周二");
inline const QString Wednesday = QStringLiteral("周三");
inline const QString Thursday = QStringLiteral("周四");
inline const QString Friday = QStringLiteral("周五");
inline const QString Saturday = QStringLiteral("周六");
inline const QString Sunday = QStringLiteral("周日");
inline const QString HideForm = QStringLiteral("HideForm");
inline const QString ListColor = QStringLiteral("ListColor");
// The stored spelling differs from the constant's name in letter case; the string is what stands
// in the file.
inline const QString FileNameShow = QStringLiteral("fileNameshow");
inline const QString ShowPictures = QStringLiteral("显示图片");
inline const QString ScreenSaver = QStringLiteral("屏保");
inline const QString ScrollText = QStringLiteral("滚动文字");
inline const QString TimeShow = QStringLiteral("时间显示");
inline const QString Speech = QStringLiteral("播音");
inline const QString ViewList = QStringLiteral("预览列表");
inline const QString LogTips = QStringLiteral("LogTips");
inline const QString Logo = QStringLiteral("台标LOGO");
inline const QString FullScreen = QStringLiteral("是否播放时全屏");

// The section string ends in a small l and the key below in Val: they are two different names and
// cannot be swapped.
inline const QString StartDelaySection = QStringLiteral("AppRunDelayl");
inline const QString StartDelay = QStringLiteral("AppRunDelayVal");

inline const QString NetTimeSection = QStringLiteral("netTime");
inline const QString NetTime = QStringLiteral("netTimeOnOff");

inline const QString WorkingPeriodSection = QStringLiteral("广告时间选项");
inline const QString WorkingPeriodOn = QStringLiteral("runPic");
inline const QString WorkingPeriodStart = QStringLiteral("PicStartTime");
inline const QString WorkingPeriodEnd = QStringLiteral("PicEndTime");

inline const QString PlayWindowSection = QStringLiteral("播放窗口尺寸");
inline const QString PlayHeight = QStringLiteral("PlayHeight");
inline const QString PlayWidth = QStringLiteral("PlayWidth");
inline const QString PlayTop = QStringLiteral("PlayTop");
inline const QString PlayLeft = QStringLiteral("PlayLeft");

// The logo's two coordinates lie in two sections with one key each, unlike the play window above,
// whose four values share one section.
inline const QString LogoTopSection = QStringLiteral("LOGO顶边");
inline const QString LogoTop = QStringLiteral("LOGOTop");
inline const QString LogoLeftSection = QStringLiteral("LOGO左边");
inline const QString LogoLeft = QStringLiteral("LOGOLeft");

inline const QString ChannelSection = QStringLiteral("选择声道");
inline const QString Channel = QStringLiteral("Channel");

inline const QString SpeechSection = QStringLiteral("TTS_SET");
inline const QString SpeechInterval = QStringLiteral("intervalCountTTS");
inline const QString SpeechMode = QStringLiteral("PlayTTSmode");
inline const QString ChangeSongToSpeak = QStringLiteral("ChangeSongToSpeak");
inline const QString MusicNumControl = QStringLiteral("MusicNumControl");

// Only the section is named here; this header gives no key constants for it.
inline const QString ClockFontSection = QStringLiteral("时间字体");

// The machine's own settings: sound output, shutdown and clock-setting
// commands, and the daytime servers ("Server1" to "Server14").
inline const QString AudioSection = QStringLiteral("音频输出");
inline const QString AudioDevice = QStringLiteral("Device");
inline const QString ShutdownCommandSection = QStringLiteral("关机命令");
// The constant's name is not tied to shutdown, and the clock-setting section below lists no key of
// its own.
inline const QString CommandProgram = QStringLiteral("Program");
inline const QString ShutdownSchedule = QStringLiteral("Schedule");
inline const QString ShutdownCancel = QStringLiteral("Cancel");
inline const QString ClockSetterSection = QStringLiteral("校时命令");
inline const QString TimeServerSection = QStringLiteral("时间服务器");
// Appends the number in plain decimal without padding: 3 gives "Server3" and 14 gives "Server14".
// The range is not checked, so keeping to 1 to 14 is up to the caller.
inline QString timeServerKey(int number)
{
    return QStringLiteral("Server%1").arg(number);
}

} // namespace ControlIni
