#pragma once

// What the speech window asks of the station around it: the splash as a
// please-wait note, the end of the program, its exit question and the
// background-music picker.
class SpeechStationTarget {
public:
    virtual ~SpeechStationTarget() = default;
    virtual void showPleaseWait() = 0;
    virtual void hidePleaseWait() = 0;
    // Ends the station: after the initialisation failure box.
    virtual void endProgram() = 0;
    // The station's exit question, which Quit goes through.
    virtual void askToQuit() = 0;
    // Opens the background-music picker for txtBG_path.
    virtual void pickBackgroundMusic() = 0;
};
