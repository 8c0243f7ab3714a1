#include "navigation/connections.h"

#include "navigation/networktransports.h"
#include "navigation/serialtransport.h"

#include <QHostAddress>

#include <optional>

namespace navigation {

namespace {
QString fromUtf8(const std::string &text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
} // namespace

Transport *makeConnection(const Source &source, QObject *parent)
{
    switch (source.kind) {
    case SourceKind::Serial: return new SerialTransport(fromUtf8(source.device), source.baud, parent);
    case SourceKind::Tcp:
        return new TcpTransport(fromUtf8(source.host), source.port, TcpTransport::Peer::Multiplexer, parent);
    case SourceKind::Gpsd:
        return new TcpTransport(fromUtf8(source.host), source.port, TcpTransport::Peer::Gpsd, parent);
    case SourceKind::SignalK:
        return new TcpTransport(fromUtf8(source.host), source.port, TcpTransport::Peer::SignalK, parent);
    case SourceKind::Udp: {
        std::optional<QHostAddress> address;
        if (!source.host.empty())
            address = QHostAddress(fromUtf8(source.host));
        return new UdpTransport(address, source.port, parent);
    }
    case SourceKind::File: break;  // not a connection: makeTransport replays it
    }
    return nullptr;
}

} // namespace navigation
