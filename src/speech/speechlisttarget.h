#pragma once

#include <QString>

// The speech task grid and today's waiting list on the speech window, which
// the station's speech task lists fill.
class SpeechListTarget {
public:
    virtual ~SpeechListTarget() = default;
    // Reads 【TTS】.ini and shows today's list.
    virtual void loadSpeechLists() = 0;
    // Paints both grids.
    virtual void paintSpeechLists() = 0;
    // Empties the waiting list to one blank row under the status text.
    virtual void emptySpeechList(const QString &strCap) = 0;
    // Today's waiting list holds a due row whose wait window is still open:
    // the after-speech control's hand-over test.
    virtual bool dueRowOpen() const = 0;
};
