#include "navigation/transport.h"

#include "navigation/filereplay.h"
#include "navigation/networktransports.h"
#include "navigation/serialtransport.h"
#include "navigation/texts.h"

namespace navigation {

Transport *makeTransport(const Source &source, QObject *parent)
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
    case SourceKind::File: return new FileReplay(fromUtf8(source.path), parent);
    }
    return nullptr;
}

} // namespace navigation
