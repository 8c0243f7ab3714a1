// One leg of a route on the WGS-84 ellipsoid, solved once: a geodesic for an
// Orthodrome leg (GeographicLib's GeodesicLine), a rhumb line for a
// Loxodrome one. Used only inside voyage/.
//
// GeographicLib's RhumbLine takes microseconds a point (elliptic integrals),
// too slow for tens of thousands of samples; so a rhumb leg is solved once
// with GeographicLib's Rhumb (its length and azimuth), and its points come
// from the two properties that make a rhumb line: the distance along the
// meridian grows evenly with the distance sailed, and the longitude evenly
// with the isometric latitude. The meridian distance to a latitude and back
// is GeographicLib's geodesic along a meridian, the isometric latitude its
// Math::taupf. The tests hold the points to RhumbLine's.
#pragma once

#include "voyage/route.h"

#include <GeographicLib/GeodesicLine.hpp>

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
    struct Rhumb {
        double latitude1 = 0, latitude2 = 0, longitude1 = 0;
        double longitudes = 0;  // the change of longitude along it, [-180, 180]
        double azimuth = 0;
        double meridian1 = 0, meridians = 0;  // metres along the meridian: at the start, and the change
        double isometric1 = 0, isometrics = 0;  // isometric latitude: at the start, and the change
        bool parallel = false;  // (almost) along a parallel: the longitude changes evenly
        bool pole = false;      // to or from a pole: along a meridian
    };
    double metres_ = 0;  // before line_, which sets it
    std::variant<GeographicLib::GeodesicLine, Rhumb> line_;

    static std::variant<GeographicLib::GeodesicLine, Rhumb> solve(const Waypoint &from, const Waypoint &to,
                                                                  double &metres);
    LegPoint along(const Rhumb &rhumb, double metresFromStart) const;
};

// A longitude in (-180, 180]; an azimuth in [0, 360).
double normalLongitude(double degrees);
double normalAzimuth(double degrees);

} // namespace voyage
