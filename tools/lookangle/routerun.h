// A planned route: the look-ahead along it, as events and a summary in text,
// or as JSON lines of samples and events in time order.
#pragma once

#include "options.h"

namespace lookangle {

// Reads the route, looks ahead and prints; the exit status: 1 for a file
// that cannot be read or is broken (its error on the standard error, nothing
// on the standard output). Throws UsageError where the route cannot be timed
// or sampled as asked, and as installationOf does.
int plannedRoute(const Options &options);

} // namespace lookangle
