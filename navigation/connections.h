// Serial lines and networks: the transports for which the program needs Qt
// Network and Qt Serial Port. The Linux program loads them, as the module
// inmarsat-b-connections, only when a serial or network source first
// connects, so that it starts without mapping those libraries and theirs
// (Kerberos, libproxy, udev); elsewhere, in the tests and on Windows, they
// are linked in.
#pragma once

#include "navigation/transport.h"

namespace navigation {

// The transport for a serial, TCP, gpsd, Signal K or UDP source, owned by
// `parent`; not yet opened.
Transport *makeConnection(const Source &source, QObject *parent);

// Makes makeTransport() use them: the library the program links defines it
// (navigation_connections: linked in; navigation_connections_module: the
// module loaded when first needed).
void useConnections();

} // namespace navigation
