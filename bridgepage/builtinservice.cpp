/*
 * Makes the page server directly, so the problem text stays untouched.
 */
#include "bridgepage/server.h"

namespace bridgepage {

std::unique_ptr<Service> makeService(std::string &) { return std::make_unique<PageServer>(); }

} // namespace bridgepage
