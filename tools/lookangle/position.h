// One position typed as the six words.
#pragma once

#include "options.h"

namespace lookangle {

// Prints the result; the exit status. Throws as installationOf does.
int typedPosition(const Options &options);

} // namespace lookangle
