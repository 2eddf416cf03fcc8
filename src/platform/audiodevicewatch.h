#pragma once

#include <QObject>

// Whether the station's players have a working audio device. Each player
// reports the audio output its medium opened on: mpv's null output (taken
// when no device could be opened, so the medium plays on in silence) or a
// real one. The first silent report, and the first real one after silence,
// are signalled by `changed` once, however many players report the same.
class AudioDeviceWatch : public QObject {
    Q_OBJECT
public:
    // The one watch of the station's players.
    static AudioDeviceWatch &station();

    void outputOpened(bool present);

Q_SIGNALS:
    void changed(bool present);

private:
    bool m_known = false;
    bool m_present = false;
};
