#pragma once

#include <QObject>
#include <QTimer>

// A timer that fires just after each second of the station's clock begins.
// Every shot is a single precise one, armed anew from the clock at each
// firing to the next second boundary, so the phase never drifts with the
// machine's timers, and after a step of the clock the next shot already
// follows the new seconds. A handler that takes longer than a second is
// followed by a shot at once, which sees the seconds it passed.
class SecondTimer : public QObject {
    Q_OBJECT
public:
    // How long after a second begins the shot is due: a timer that fires a
    // little early must not see the second before.
    static constexpr int MarginMs = 2;

    explicit SecondTimer(const QString &name, QObject *parent = nullptr);

    // Arms the first shot from now; while the timer runs, nothing changes.
    void start();
    void stop();
    bool isActive() const { return m_active; }

    // Milliseconds the pending shot was armed for; -1 while stopped.
    int armedMs() const { return m_active ? m_shot.interval() : -1; }

    // What a shot does: arms the next one, then emits timeout(). The timer
    // calls it; tests call it to make the shot fire now.
    void fire();

    // From `msOfSecond` (0..999) to just after the next second begins.
    static int msToNextSecond(int msOfSecond) { return 1000 - msOfSecond + MarginMs; }

Q_SIGNALS:
    void timeout();

private:
    void arm();

    QTimer m_shot;
    bool m_active = false;
};
