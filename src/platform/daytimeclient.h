#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QTcpSocket;

// A daytime server: a host name or address and its port.
struct DaytimeServer {
    QString host;
    quint16 port = 13;
};

// Asks daytime servers for their time, all at once: one TCP connection per
// server, opened without waiting for any. Each connection's bytes are
// gathered until the reply is complete (DaytimeReply::read), then handed on
// once. A server that cannot be reached or closes without a word says nothing.
class DaytimeClient : public QObject {
    Q_OBJECT
public:
    explicit DaytimeClient(QObject *parent = nullptr);
    ~DaytimeClient() override;

    // Connects to every server, closing the connections of an earlier ask.
    void ask(const QList<DaytimeServer> &servers);
    // Closes every connection.
    void close();

Q_SIGNALS:
    // The whole reply of server index (its place in the list asked).
    void replied(int index, const QByteArray &reply);

private:
    void take(int index, QTcpSocket *socket, bool closed);

    QList<QTcpSocket *> m_sockets;
    QList<QByteArray> m_received;
};
