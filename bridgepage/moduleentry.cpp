// The module's entry point, found by name when the program loads it.
#include "bridgepage/server.h"

extern "C" Q_DECL_EXPORT bridgepage::Service *inmarsat_make_bridge_page() { return new bridgepage::PageServer(); }
