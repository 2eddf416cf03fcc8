#pragma once

#include <QString>

// What the speak-now sequence reads of the speech window as it starts.
struct SpeakRequest {
    QString voice;       // cboVoice, refilled from the engine list: empty when no voice is listed
    QString engineVoice; // VoiceCB
    QString text;        // MainTxtBox
    bool tone = false;   // chkMTone
    int toneVolume = 0;  // VolumeSldr: the prompt tone plays at the speech volume
    bool speaking = false;
    bool paused = false;
};
