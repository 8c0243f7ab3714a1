// The network transports: a TCP stream (a multiplexer, gpsd, a Signal K
// server) and UDP datagrams, to one port on every address, to one address,
// or to a multicast group.
#pragma once

#include "navigation/transport.h"

#include <QHostAddress>

#include <optional>

class QTcpSocket;
class QUdpSocket;

namespace navigation {

class TcpTransport final : public Transport {
    Q_OBJECT
public:
    // Who is at the other end, which the state says once connected:
    // "połączono z gpsd 127.0.0.1:2947".
    enum class Peer { Multiplexer, Gpsd, SignalK };

    TcpTransport(QString host, quint16 port, Peer peer, QObject *parent = nullptr);
    ~TcpTransport() override;

    void open() override;
    void close() override;
    void send(const QByteArray &bytes) override;
    bool reconnectsWhenSilent() const override { return true; }

private:
    QString host_;
    quint16 port_;
    Peer peer_;
    QTcpSocket *socket_ = nullptr;
};

class UdpTransport final : public Transport {
    Q_OBJECT
public:
    // Every address when `address` is empty; a multicast address is joined
    // as a group on every interface that can receive it.
    UdpTransport(std::optional<QHostAddress> address, quint16 port, QObject *parent = nullptr);
    ~UdpTransport() override;

    void open() override;
    void close() override;

private:
    void readDatagrams();

    std::optional<QHostAddress> address_;
    quint16 port_;
    QUdpSocket *socket_ = nullptr;
};

// "192.168.1.10:10110", "[fe80::1]:10110".
QString endpointText(const QString &host, quint16 port);

} // namespace navigation
