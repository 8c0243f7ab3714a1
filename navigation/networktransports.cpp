#include "navigation/networktransports.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QUdpSocket>

#include <algorithm>

namespace navigation {

namespace {

// Why a socket failed, said in the windows' language whenever it is shown.
Said socketReason(QAbstractSocket::SocketError error, const QString &host, quint16 port)
{
    return Said([error, host, port] {
        switch (error) {
        case QAbstractSocket::ConnectionRefusedError: return Transport::tr("połączenie odrzucone");
        case QAbstractSocket::RemoteHostClosedError: return Transport::tr("połączenie zamknięte przez drugą stronę");
        case QAbstractSocket::HostNotFoundError: return Transport::tr("nie znaleziono komputera %1").arg(host);
        case QAbstractSocket::SocketTimeoutError: return Transport::tr("przekroczony czas oczekiwania");
        case QAbstractSocket::NetworkError: return Transport::tr("błąd sieci");
        case QAbstractSocket::AddressInUseError: return Transport::tr("port UDP %1 jest zajęty").arg(port);
        case QAbstractSocket::SocketAddressNotAvailableError:
            return Transport::tr("ten komputer nie ma adresu %1").arg(host);
        case QAbstractSocket::SocketAccessError: return Transport::tr("brak uprawnień do portu");
        default: return Transport::tr("błąd połączenia");
        }
    });
}

// Cuts a socket's signals before it goes, so that nothing it says while
// closing reaches anyone.
template <typename Socket>
void letGo(Socket *&socket)
{
    if (!socket)
        return;
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
    socket = nullptr;
}

// Whether one of this computer's interfaces has `address` (a link-local
// IPv6 address with or without its interface's name), or it stands for
// every address.
bool ownAddress(const QHostAddress &address)
{
    const auto unscoped = [](QHostAddress a) {
        a.setScopeId(QString());
        return a;
    };
    if (address == QHostAddress(QHostAddress::AnyIPv4) || address == QHostAddress(QHostAddress::AnyIPv6))
        return true;  // every address
    const auto addresses = QNetworkInterface::allAddresses();
    return std::any_of(addresses.begin(), addresses.end(),
                       [&](const QHostAddress &own) { return unscoped(own) == unscoped(address); });
}

} // namespace

QString endpointText(const QString &host, quint16 port)
{
    return (host.contains(u':') ? u'[' + host + u']' : host) + u':' + QString::number(port);
}

TcpTransport::TcpTransport(QString host, quint16 port, Peer peer, QObject *parent)
    : Transport(parent), host_(std::move(host)), port_(port), peer_(peer)
{
}

TcpTransport::~TcpTransport() { close(); }

void TcpTransport::open()
{
    socket_ = new QTcpSocket(this);
    connect(socket_, &QTcpSocket::connected, this, [this] {
        emit opened(LinkState::Receiving, Said([peer = peer_, endpoint = endpointText(host_, port_)] {
                        switch (peer) {
                        case Peer::Gpsd: return tr("połączono z gpsd %1").arg(endpoint);
                        case Peer::SignalK: return tr("połączono z serwerem Signal K %1").arg(endpoint);
                        case Peer::Multiplexer: break;
                        }
                        return tr("połączono z %1").arg(endpoint);
                    }));
    });
    connect(socket_, &QTcpSocket::readyRead, this, [this] { emit received(socket_->readAll()); });
    connect(socket_, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError error) { emit failed(socketReason(error, host_, port_)); });
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        emit failed(socketReason(QAbstractSocket::RemoteHostClosedError, host_, port_));
    });
    socket_->connectToHost(host_, port_, QIODevice::ReadWrite);
}

void TcpTransport::close() { letGo(socket_); }

void TcpTransport::send(const QByteArray &bytes)
{
    if (socket_)
        socket_->write(bytes);
}

UdpTransport::UdpTransport(std::optional<QHostAddress> address, quint16 port, QObject *parent)
    : Transport(parent), address_(std::move(address)), port_(port)
{
}

UdpTransport::~UdpTransport() { close(); }

void UdpTransport::open()
{
    socket_ = new QUdpSocket(this);
    const bool group = address_ && address_->isMulticast();
    // A group's datagrams come to the port on the matching "any" address;
    // Linux also lets the socket take the group's address itself, which
    // keeps out other groups on the same port, but Windows does not.
    QHostAddress bindTo = address_ ? *address_ : QHostAddress(QHostAddress::Any);
#ifdef Q_OS_WIN
    if (group)
        bindTo = address_->protocol() == QAbstractSocket::IPv6Protocol ? QHostAddress(QHostAddress::AnyIPv6)
                                                                        : QHostAddress(QHostAddress::AnyIPv4);
#endif
    const QString host = address_ ? address_->toString() : QString();
    // Asked first, as not every system refuses to bind to an address that
    // is not its own.
    if (address_ && !group && !ownAddress(*address_)) {
        emit failed(socketReason(QAbstractSocket::SocketAddressNotAvailableError, host, port_));
        return;
    }
    if (!socket_->bind(bindTo, port_, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        emit failed(socketReason(socket_->error(), host, port_));
        return;
    }
    if (group) {
        // Every interface that is up and can receive the group, and the
        // loopback interface too, which Linux does not mark as able to
        // (a multiplexer on the same computer sends there).
        int joined = 0;
        const auto interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface &interface : interfaces) {
            const auto flags = interface.flags();
            if (!(flags & QNetworkInterface::IsUp) ||
                !(flags & (QNetworkInterface::CanMulticast | QNetworkInterface::IsLoopBack)))
                continue;
            if (socket_->joinMulticastGroup(*address_, interface))
                ++joined;
        }
        if (joined == 0) {
            emit failed(Said([host] { return tr("nie można dołączyć do grupy %1").arg(host); }));
            return;
        }
    }
    connect(socket_, &QUdpSocket::readyRead, this, &UdpTransport::readDatagrams);
    emit opened(LinkState::Listening, Said([group, every = !address_, host, port = port_] {
                    if (group)
                        return tr("nasłuch UDP: grupa %1, port %2").arg(host).arg(port);
                    if (!every)
                        return tr("nasłuch UDP na adresie %1, porcie %2").arg(host).arg(port);
                    return tr("nasłuch UDP na porcie %1").arg(port);
                }));
}

void UdpTransport::readDatagrams()
{
    while (socket_ && socket_->hasPendingDatagrams()) {
        QByteArray bytes = socket_->receiveDatagram().data();
        // A datagram holds whole sentences; one without its line end must
        // not run into the next.
        if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
            bytes.append("\r\n");
        emit received(bytes);
    }
}

void UdpTransport::close() { letGo(socket_); }

} // namespace navigation
