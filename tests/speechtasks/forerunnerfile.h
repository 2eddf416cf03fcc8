#pragma once

#include <QByteArray>

// Sections of 【TTS】.ini in the code page, as the Windows forerunner wrote them.
namespace ForerunnerFile {

inline const QByteArray zaoJian = "\xd4\xe7\xbc\xe4\xb2\xa5\xd2\xf4";                         // 早间播音
inline const QByteArray wuJian = "\xce\xe7\xbc\xe4\xb9\xe3\xb2\xa5";                          // 午间广播
inline const QByteArray yanBao = "\xd1\xdb\xb1\xa3\xbd\xa1\xb2\xd9";                          // 眼保健操
inline const QByteArray allWeek = "\xd2\xbb\xb6\xfe\xc8\xfd\xcb\xc4\xce\xe5\xc1\xf9\xc8\xd5"; // 一二三四五六日
inline const QByteArray on = "\xbf\xaa";                                                      // 开

// A section in the order the editor writes a new task.
inline QByteArray editorSection(int n, const QByteArray &name, const QByteArray &start, const QByteArray &index)
{
    return "[TTS" + QByteArray::number(n) + "]\r\nTTS_Name=" + name + "\r\nTTS_TimeStart=" + start +
           "\r\nTTS_TimeEnd=23:10:00\r\nTTS_DateStart=2024-01-01\r\nTTS_DateEnd=2099-12-31\r\nTTS_Week=" + allWeek +
           "\r\nTTS_Interval=10\r\nTTS_Switch=" + on +
           "\r\nTTS_BGVolume=10\r\nTTS_Tone=1\r\nTTS_Speaker=VW Hui\r\nTTS_Rate=0\r\nTTS_txtVolume=100\r\n"
           "TTS_BG_Music=\r\nTTS_Index=" +
           index + "\r\nTTS_Delay=0\r\nTTS_Frequency=1\r\n";
}

// A section in the order of a whole-file rewrite.
inline QByteArray rewriteSection(int n, const QByteArray &name, const QByteArray &start, const QByteArray &index)
{
    return "[TTS" + QByteArray::number(n) + "]\r\nTTS_Name=" + name + "\r\nTTS_TimeStart=" + start +
           "\r\nTTS_TimeEnd=23:10:00\r\nTTS_DateStart=2024-01-01\r\nTTS_DateEnd=2099-12-31\r\nTTS_Week=" + allWeek +
           "\r\nTTS_Interval=10\r\nTTS_Frequency=1\r\nTTS_BGVolume=10\r\nTTS_Tone=1\r\nTTS_Speaker=VW Hui\r\n"
           "TTS_Rate=0\r\nTTS_txtVolume=100\r\nTTS_BG_Music=\r\nTTS_Index=" +
           index + "\r\nTTS_Delay=0\r\nTTS_Switch=" + on + "\r\n";
}

} // namespace ForerunnerFile
