// The route as one line to draw and to measure against: points along each
// leg's own geometry, each with the distance run to it from the first
// waypoint, and the point of that line nearest to a position, to tell
// whether the ship is on the route and how far along it. Plain C++.
#pragma once

#include "voyage/timing.h"

#include <optional>
#include <vector>

namespace voyage {

// Where the live position counts as lying on the route: within this many
// nautical miles of the route's line.
inline constexpr double onRouteNm = 10;

struct TracePoint {
    double latitude = 0;
    double longitude = 0;      // (-180, 180]
    double distanceRunNm = 0;  // along the route from the first waypoint, on the legs' own lengths
};

// The legs one after another, their points no further apart than spacingNm
// (above 0, else std::invalid_argument); a waypoint where two legs meet is
// given once. The distance run at each point is its share of its leg's
// length (TimedRoute::legNm), so that it agrees with the samples'.
std::vector<TracePoint> routeTrace(const TimedRoute &route, double spacingNm = 1);

struct NearestOnTrace {
    double offNm = 0;          // from the position to the nearest point of the line
    double distanceRunNm = 0;  // the distance run there
};

// The point of the line nearest to the position (degrees), between the
// trace's points where the line passes closer than either of them; nothing
// for an empty trace. Distances on a sphere of the ellipsoid's mean radius:
// good to a few tenths of a percent, which is plenty for a threshold of
// miles.
std::optional<NearestOnTrace> nearestOnTrace(const std::vector<TracePoint> &trace, double latitude, double longitude);

// The great-circle distance between two positions (degrees), on that sphere.
double sphereDistanceNm(double latitude1, double longitude1, double latitude2, double longitude2);

} // namespace voyage
