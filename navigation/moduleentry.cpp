// The module's entry points, found by name when the program loads it.
#include "navigation/connections.h"
#include "navigation/serialtransport.h"

extern "C" Q_DECL_EXPORT navigation::Transport *inmarsat_make_connection(const navigation::Source &source,
                                                                        QObject *parent)
{
    return navigation::makeConnection(source, parent);
}

extern "C" Q_DECL_EXPORT QStringList inmarsat_serial_ports() { return navigation::SerialTransport::availablePorts(); }
