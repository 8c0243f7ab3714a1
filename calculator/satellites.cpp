#include "calculator/satellites.h"

#include <algorithm>
#include <cctype>

namespace calc {

namespace {

constexpr std::array westRanges{
    AvailabilityRange{Satellite::AorE, 0, 95},
    AvailabilityRange{Satellite::AorW, 0, 124},
    AvailabilityRange{Satellite::Por, 104, 180},
    AvailabilityRange{Satellite::Ior, 0, 16},
};

constexpr std::array eastRanges{
    AvailabilityRange{Satellite::AorW, 0, 26},
    AvailabilityRange{Satellite::AorE, 0, 66},
    AvailabilityRange{Satellite::Ior, 0, 146},
    AvailabilityRange{Satellite::Por, 96, 180},
};

constexpr bool in = true;
constexpr bool out = false;
using enum Offset;

// Windows 1 and 2 serve the satellite's own side of Greenwich, window 3 the
// other side. Bounds are minutes of arc: 5760 is 96°00′, 3869 is 64°29′,
// 8040 is 134°00′, 1560 is 26°00′, 8670 is 144°30′, 5880 is 98°00′,
// 6120 is 102°00′, 10800 is 180°00′.
constexpr std::array satellites{
    SatelliteData{Satellite::AorE, "AOR-E", 930, 'w', {{
        {'w', 930, in, 5760, out, TotalMinusReference, 90, +1},
        {'w', 0, in, 930, out, ReferenceMinusTotal, 270, -1},
        {'e', 0, in, 3869, out, TotalPlusReference, 270, -1},
    }}},
    SatelliteData{Satellite::AorW, "AOR-W", 3240, 'w', {{
        {'w', 3240, in, 8040, out, TotalMinusReference, 90, +1},
        {'w', 0, in, 3240, out, ReferenceMinusTotal, 270, -1},
        {'e', 0, in, 1560, out, TotalPlusReference, 270, -1},
    }}},
    SatelliteData{Satellite::Ior, "IOR", 3870, 'e', {{
        {'e', 3870, in, 8670, out, TotalMinusReference, 270, -1},
        {'e', 0, in, 3870, out, ReferenceMinusTotal, 90, +1},
        {'w', 0, in, 930, out, TotalPlusReference, 90, +1},
    }}},
    SatelliteData{Satellite::Por, "POR", 10680, 'e', {{
        {'e', 10680, in, 10800, in, TotalMinusReference, 270, -1},
        {'e', 5880, in, 10680, in, ReferenceMinusTotal, 90, +1},
        {'w', 6120, out, 10800, in, FromDateLine, 270, -1},
    }}},
};

} // namespace

std::span<const AvailabilityRange> availabilityRanges(Hemisphere longitudeHemisphere)
{
    if (longitudeHemisphere == Hemisphere::East)
        return eastRanges;
    return westRanges;
}

const SatelliteData &satelliteData(Satellite satellite)
{
    return satellites[static_cast<std::size_t>(satellite)];
}

bool satelliteByName(std::string_view name, Satellite &satellite)
{
    const auto equalNoCase = [](std::string_view a, std::string_view b) {
        return std::ranges::equal(a, b, [](char x, char y) {
            return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
        });
    };
    for (const SatelliteData &data : satellites) {
        if (equalNoCase(data.name, name)) {
            satellite = data.satellite;
            return true;
        }
    }
    return false;
}

} // namespace calc
