#include "platform/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

#include <unistd.h>

namespace {
const QByteArray showCommand = QByteArrayLiteral("show\n");

// Local socket names are global to the user: name it after the folder.
QString serverNameFor(const QString &folder)
{
    const QByteArray hash = QCryptographicHash::hash(QDir(folder).absolutePath().toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("tollanix-%1-%2").arg(getuid()).arg(QString::fromLatin1(hash.toHex().left(16)));
}
} // namespace

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent),
      m_serverName(serverNameFor(folder)),
      m_lock(folder + QStringLiteral("/Tollanix.lock"))
{
    // Only a dead owner makes the lock stale, never its age: the station runs for weeks.
    m_lock.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::server_newConnection);
}

bool SingleInstance::claim()
{
    return m_lock.tryLock(0);
}

bool SingleInstance::listen()
{
    // We hold the lock, so a socket of that name is a leftover of a crash.
    QLocalServer::removeServer(m_serverName);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    return m_server.listen(m_serverName);
}

bool SingleInstance::askRunningToShow() const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(showCommand);
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return sent;
}

void SingleInstance::server_newConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains(showCommand))
                Q_EMIT showRequested();
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}
