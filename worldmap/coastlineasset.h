// The bytes of assets/coastline-110m.bin, which the build turns into a C++
// array (cmake/EmbedBytes.cmake).
#pragma once

#include <cstddef>

namespace worldmap::detail {

extern const unsigned char kCoastlineAsset[];
extern const std::size_t kCoastlineAssetSize;

} // namespace worldmap::detail
