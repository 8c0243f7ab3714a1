// The look angles for the ship's position from its navigation data: the
// true elevation and azimuth of every satellite (WGS-84), its bearing from
// the bow when the true heading is known, and beside them what the
// calculator shows for the same position typed as words.
#pragma once

#include "calculator/calcstate.h"
#include "calculator/exactlookangle.h"
#include "calculator/positionreport.h"
#include "nmea/fixwords.h"

#include <optional>
#include <string>
#include <vector>

namespace navigation {

struct SatelliteTrack {
    calc::Satellite satellite = calc::Satellite::AorE;
    calc::LookAngle exact;                   // to a tenth of a degree
    std::optional<double> relativeBearing;   // to a tenth, with a heading
    std::optional<calc::SatelliteShown> calculator;  // empty when the calculator cannot take the words
};

struct Tracking {
    nmea::FixWords words;
    std::vector<SatelliteTrack> satellites;  // AOR-E, AOR-W, IOR, POR
};

// The words as the calculator takes them: the hemisphere letters as the
// buttons a user would click.
calc::PositionWords positionWords(const nmea::FixWords &words);

// `heading` in degrees true; `separator` is the regional decimal separator.
Tracking track(double latitude, double longitude, std::optional<double> heading, const std::string &separator);

// The position that the calculator has stored (its degrees, minutes and
// hemisphere letters) in degrees, north and east positive; nothing until
// both a latitude and a longitude have been stored.
struct StoredPosition {
    double latitude = 0;
    double longitude = 0;
};
std::optional<StoredPosition> storedPosition(const calc::CalculatorState &state);

} // namespace navigation
