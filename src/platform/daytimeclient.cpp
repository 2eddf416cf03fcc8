#include "platform/daytimeclient.h"

#include "platform/daytimereply.h"

#include <QTcpSocket>

DaytimeClient::DaytimeClient(QObject *parent)
    : QObject(parent)
{
}

DaytimeClient::~DaytimeClient()
{
    close();
}

void DaytimeClient::ask(const QList<DaytimeServer> &servers)
{
    close();
    for (int i = 0; i < servers.size(); ++i) {
        auto *socket = new QTcpSocket(this);
        m_sockets.append(socket);
        m_received.append(QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, i, socket] { take(i, socket, false); });
        connect(socket, &QTcpSocket::disconnected, this, [this, i, socket] { take(i, socket, true); });
        socket->connectToHost(servers.at(i).host, servers.at(i).port, QIODevice::ReadOnly);
    }
}

void DaytimeClient::close()
{
    for (QTcpSocket *socket : std::as_const(m_sockets)) {
        // Disconnected first, because abort can emit disconnected and would re-enter take.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    m_sockets.clear();
    m_received.clear();
}

void DaytimeClient::take(int index, QTcpSocket *socket, bool closed)
{
    // value gives null for an index out of range, so a socket of an earlier ask is ignored.
    if (m_sockets.value(index) != socket)
        return;
    QByteArray &received = m_received[index];
    // Reads only up to the limit: with 1000 bytes held, at most 24 more.
    received += socket->read(DaytimeReply::MaxBytes - received.size());
    if (DaytimeReply::read(received, closed).status == DaytimeReply::Status::Incomplete)
        return;
    // Handed on once: the connection is done with.
    const QByteArray reply = received;
    socket->disconnect(this);
    socket->abort();
    // A slot may call ask or close, which clears m_received; reply is a separate copy.
    if (!reply.isEmpty())
        Q_EMIT replied(index, reply);
}
