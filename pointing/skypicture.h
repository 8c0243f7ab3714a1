// What the sky view shows, as plain data: the ship's heading, the blockage
// zones and the elevation mask, and each satellite where it stands and
// whether the antenna can use it. The view draws only this, and
// describeSky() says the same in words, for a screen reader and a tooltip.
#pragma once

#include "language/language.h"

#include <optional>
#include <string>
#include <vector>

namespace pointing {

enum class SkyState {
    Usable,        // above the mask and outside every zone
    Blocked,       // in a zone, below its elevation
    BelowMask,     // above the horizon, below the mask
    BelowHorizon,
};

struct SkySatellite {
    std::string name;                       // UTF-8
    double elevation = 0;                   // true, degrees
    double azimuth = 0;                     // true, degrees clockwise from north
    std::optional<double> relativeBearing;  // from the bow, with a heading
    SkyState state = SkyState::Usable;
    std::string blockedBy;                  // the zone's name, when Blocked
    bool recommended = false;               // the satellite to use
    // For a satellite in an inclined orbit: where it stands over the day
    // around now, true elevation and azimuth (a thin figure of eight).
    struct PathPoint {
        double elevation = 0;
        double azimuth = 0;
        friend bool operator==(const PathPoint &, const PathPoint &) = default;
    };
    std::vector<PathPoint> path = {};

    friend bool operator==(const SkySatellite &, const SkySatellite &) = default;
};

struct SkyZone {
    std::string name;
    double from = 0, to = 0;  // degrees clockwise from the bow
    double elevation = 90;    // blocks below this elevation

    friend bool operator==(const SkyZone &, const SkyZone &) = default;
};

struct SkyPicture {
    // Bow up: the zones are drawn, and the satellites by their bearing
    // from the bow (those without one are left out). North up: no zones,
    // the satellites by their azimuth.
    bool bowUp = false;
    std::optional<double> heading;  // true heading, when known
    double mask = 5;
    std::vector<SkyZone> zones;
    std::vector<SkySatellite> satellites;

    friend bool operator==(const SkyPicture &, const SkyPicture &) = default;
};

// One satellite in words (UTF-8, Polish unless told), figures to a tenth
// with the given decimal separator: "IOR: elewacja 23,4 st., azymut 135,2
// st., od dziobu 48,2 st.", in English "IOR: elevation 23,4°, azimuth
// 135,2°, 48,2° from the bow".
std::string describeSatellite(const SkySatellite &satellite, const std::string &separator,
                              language::Language language = language::Language::Polish);

// The whole picture in words: how it is turned, the mask, the zones and
// every satellite with its verdict ("…; w strefie „Maszt”.").
std::string describeSky(const SkyPicture &picture, const std::string &separator,
                        language::Language language = language::Language::Polish);

} // namespace pointing
