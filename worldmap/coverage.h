// Where a geostationary satellite can be seen: the point below it and the
// coverage contours, the curves on the WGS-84 ellipsoid where it stands at a
// given true elevation (as calc::exactLookAngle computes it).
#pragma once

#include "worldmap/geo.h"

#include <array>
#include <span>
#include <vector>

namespace worldmap {

// The elevations whose contours the map shows, degrees.
inline constexpr std::array<double, 4> kCoverageElevations{0.0, 5.0, 10.0, 20.0};

struct Contour {
    double elevation = 0.0;  // degrees
    // The closed curve around the point below the satellite, as pieces cut at
    // the antimeridian; a curve that does not reach it is one piece whose
    // last point repeats its first.
    std::vector<Polyline> pieces;
    friend bool operator==(const Contour &, const Contour &) = default;
};

// The point on the equator below a satellite at that longitude (degrees, east
// positive), longitude in −180..180.
LonLat subSatellitePoint(double satelliteLongitude);

// The curve where the satellite stands at `elevation` degrees (0 ≤ elevation
// < 90; std::domain_error otherwise): for each of 360 directions from the
// point below it, and more where the curve bends fast, the point along that
// great circle where the true elevation is `elevation`, to 10⁻⁶ degrees.
Contour coverageContour(double satelliteLongitude, double elevation);

// One contour for each elevation, in the order given.
std::vector<Contour> coverageContours(double satelliteLongitude,
                                      std::span<const double> elevations = kCoverageElevations);

} // namespace worldmap
