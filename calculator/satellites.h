// The four ocean-region satellites: which longitudes enable each one, and
// the longitude windows in which its look angles are computed.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace calc {

enum class Satellite { AorE, AorW, Ior, Por };
inline constexpr std::array allSatellites{Satellite::AorE, Satellite::AorW, Satellite::Ior, Satellite::Por};

enum class Hemisphere { North, South, West, East };

// Availability: a box is enabled when the longitude degrees lie in
// [lower, upper], both bounds included.
struct AvailabilityRange {
    Satellite satellite;
    std::int32_t lowerDegrees;
    std::int32_t upperDegrees;
};

// An east longitude beyond 64°30′ (in minutes of arc) disables AOR-E.
inline constexpr std::int32_t aorEEastCutOffMinutes = 3870;

// Ranges tested in this order after a W or an E click.
std::span<const AvailabilityRange> availabilityRanges(Hemisphere longitudeHemisphere);

// How a window turns the longitude in minutes (lonTotal) into the longitude
// distance to the satellite (lonDiff), minutes of arc.
enum class Offset {
    TotalMinusReference,  // lonTotal − reference
    ReferenceMinusTotal,  // reference − lonTotal
    TotalPlusReference,   // lonTotal + reference
    FromDateLine,         // (10800 − lonTotal) + 60
};

struct LongitudeWindow {
    char letter;  // 'w' or 'e': the longitude hemisphere the window serves
    std::int32_t lower;
    bool lowerIncluded;
    std::int32_t upper;
    bool upperIncluded;
    Offset offset;
    std::int32_t azimuthBase;  // 90 or 270
    int northSign;             // +1: base + A for a northern latitude, base − A for a southern one
};

struct SatelliteData {
    Satellite satellite;
    std::string_view name;                   // "AOR-E", also the check box caption
    std::int32_t referenceLongitudeMinutes;  // 930 is 15°30′ W, 10680 is 178°00′ E
    char firstLetter;                        // the letter of windows 1 and 2
    std::array<LongitudeWindow, 3> windows;  // tested in this order
};

const SatelliteData &satelliteData(Satellite satellite);

// "AOR-E", "aor-e", ... to the satellite; false when no satellite has the name.
bool satelliteByName(std::string_view name, Satellite &satellite);

} // namespace calc
