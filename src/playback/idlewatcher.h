#pragma once

#include <QObject>

class IdleTime;
class IdleWatcherLinks;
class MediaPlayer;
class QTimer;
class frmPlay;

// The idle watcher: every 20 seconds (tmrList_10S), after more than 19
// seconds without input anywhere on the desktop, brings the station back to
// its resting state (IdleWatch::plan decides). It reads the options and
// reaches the console's windows through its links.
class IdleWatcher : public QObject {
    Q_OBJECT
public:
    // All given must outlive the watcher.
    IdleWatcher(IdleTime &idle, frmPlay &playWindow, MediaPlayer &player, IdleWatcherLinks &links,
                QObject *parent = nullptr);

    // On from start-up to the end; a restart begins a new 20-second period.
    void start();
    void restart();
    void tmrList_10S_Timer();

private:
    QTimer *tmrList_10S;
    IdleTime &m_idle;
    frmPlay &m_playWindow;
    MediaPlayer &m_player;
    IdleWatcherLinks &m_links;
};
