#pragma once

#include <QObject>
#include <QString>

// The media players' lines for the station's message log: mpv's own warnings
// and errors, the reason a medium could not be played, a setting mpv refused.
// The station connects `lineLogged` to its log; a line written while nothing
// is connected is dropped. Written on the players' thread (the interface's).
class PlayerLog : public QObject {
    Q_OBJECT
public:
    // The one log of the station's players.
    static PlayerLog &station();

    // One line, without its time stamp.
    void write(const QString &line);

Q_SIGNALS:
    void lineLogged(const QString &line);
};
