#pragma once

#include "speechtasks/speechscheduletarget.h"

#include <QString>

class Class1;
class SpeechContentFiles;

// What iniToSpeek loads into the speech console for one task: its voice
// settings from section "TTS" + n of 【TTS】.ini and the words of its
// content file. The texts are kept as stored for the controls to apply;
// a value a control cannot take leaves that control as it was.
struct SpeechTaskVoice {
    int rate = 0;             // RateSldr
    int textVolume = 0;       // VolumeSldr
    QString speaker;          // VoiceCB
    QString backgroundMusic;  // txtBG_path
    QString backgroundVolume; // cboM_mscVlm
    int tone = 0;             // chkMTone: the number at the start of TTS_Tone
    int frequency = 0;        // the repeat total: the number at the start of TTS_Frequency
    QString text;             // MainTxtBox

    // Reads the task numbered strindex of the content file strTTS_TaskName.
    // Failed when TTS_Rate or TTS_txtVolume is missing or no number (a
    // section that does not exist); Unspeakable when the name fails the
    // name test or the content file is missing, empty or unreadable, so
    // that the console never speaks the text it held before.
    static SpeechScheduleTarget::Start read(const Class1 &ttsIni, SpeechContentFiles &contents, int strindex,
                                            const QString &strTTS_TaskName, SpeechTaskVoice &voice);
};
