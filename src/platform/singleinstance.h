#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

// One running station per program folder: a lock file in the folder, taken
// before anything else happens, and a local server by which a later start
// asks the running station to show its console.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);

    // Takes the lock; true when no other station holds it. A lock left by a
    // process that has died is taken over.
    bool claim();

    // Starts listening for later starts; call after a successful claim.
    bool listen();

    // From a later start: asks the running station to show its console.
    // Gives false when it could not be reached.
    bool askRunningToShow() const;

    QString lockPath() const { return m_lock.fileName(); }

Q_SIGNALS:
    void showRequested();

private:
    void server_newConnection();

    QString m_serverName;
    QLockFile m_lock;
    QLocalServer m_server;
};
