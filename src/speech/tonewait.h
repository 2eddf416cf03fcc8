#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class MediaPlayer;
class MonotonicClock;

// The prompt tone of a first speaking and the wait for it: the background
// player plays the tone, and finished() tells the speak-now sequence to go
// on once the tone has ended, could not be opened, or was closed, or
// limitMs after it began, whichever comes first. start() returns at once;
// no event loop is run while waiting.
class ToneWait : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 limitMs = 3500;

    ToneWait(MediaPlayer &player, MonotonicClock &clock, QObject *parent = nullptr);

    // Plays the tone at volume and begins the wait (a wait in progress
    // starts again).
    void start(const QString &tonePath, int volume);
    bool isWaiting() const { return m_waiting; }
    // Ends the wait without finished(): the cycle it belonged to is over.
    void cancel();
    // Ends the wait when its time is up; the wait's timer calls it.
    void checkDeadline();

Q_SIGNALS:
    void finished();

private:
    void playStateChanged(int state);
    void stopWaiting();

    MediaPlayer &m_player;
    MonotonicClock &m_clock;
    QTimer m_timer;
    QMetaObject::Connection m_stateConnection;
    qint64 m_deadlineMs = 0;
    bool m_waiting = false;
};
