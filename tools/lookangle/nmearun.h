// Positions from NMEA 0183 data: one result for each fix, as it completes.
#pragma once

#include "options.h"

namespace lookangle {

// Reads the data to its end; the exit status. Throws as installationOf does.
int nmeaData(const Options &options);

} // namespace lookangle
