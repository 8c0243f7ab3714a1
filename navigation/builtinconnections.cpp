#include "navigation/connections.h"

#include "navigation/serialtransport.h"

namespace navigation {

void useConnections() { setConnections({&makeConnection, &SerialTransport::availablePorts}); }

} // namespace navigation
