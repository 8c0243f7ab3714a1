// Windows' names of serial ports: "COM3", or its device path "\\.\COM3".
// Plain C++, so that the rule is tested on every system.
#pragma once

#include <optional>
#include <string_view>

namespace navigation {

inline constexpr int highestComPort = 256;

// The number of a port named COMn or \\.\COMn (any case), n from 1 to 256
// without leading zeros; nothing for any other name.
std::optional<int> comPortNumber(std::string_view name);

} // namespace navigation
