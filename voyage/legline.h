// One leg of a route on the WGS-84 ellipsoid, solved once: a geodesic for an
// Orthodrome leg, a rhumb line for a Loxodrome one (GeographicLib). Used
// only inside voyage/.
#pragma once

#include "voyage/route.h"

#include <GeographicLib/GeodesicLine.hpp>
#include <GeographicLib/Rhumb.hpp>

#include <variant>

namespace voyage {

struct LegPoint {
    double latitude = 0;
    double longitude = 0;  // (-180, 180]
    double azimuth = 0;    // the direction of travel there, [0, 360)
};

class LegLine {
public:
    // The leg from one waypoint to the next, along the next one's legIn.
    LegLine(const Waypoint &from, const Waypoint &to);

    double metres() const { return metres_; }
    // The point at that distance from the start, 0 to metres().
    LegPoint at(double metresFromStart) const;

private:
    double metres_ = 0;  // before line_, which sets it
    std::variant<GeographicLib::GeodesicLine, GeographicLib::RhumbLine> line_;
};

// A longitude in (-180, 180]; an azimuth in [0, 360).
double normalLongitude(double degrees);
double normalAzimuth(double degrees);

} // namespace voyage
