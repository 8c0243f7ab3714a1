// The bytes of assets/wmm2025.txt, which the build turns into a C++ array
// (cmake/EmbedBytes.cmake).
#pragma once

#include <cstddef>

namespace magnetic::detail {

extern const unsigned char kModelAsset[];
extern const std::size_t kModelAssetSize;

} // namespace magnetic::detail
