// The bytes of tests/data/wmm2025-testvalues.csv, NOAA's test values for the
// World Magnetic Model 2025 (made by scripts/magnetic.sh), which the build
// turns into a C++ array (cmake/EmbedBytes.cmake), so that the test reads
// them wherever it runs.
#pragma once

#include <cstddef>

namespace testdata {

extern const unsigned char kWmmTestValues[];
extern const std::size_t kWmmTestValuesSize;

} // namespace testdata
