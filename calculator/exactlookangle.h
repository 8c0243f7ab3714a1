// True look angles to a geostationary satellite, for comparison with the
// calculator's plane approximation: the station on the WGS-84 ellipsoid at
// sea level, the satellite on the geostationary orbit above its reference
// longitude, the line of sight turned into the station's east-north-up frame.
// The same towards any point in space given in Earth-fixed coordinates, and
// the point on the ellipsoid straight below such a point.
#pragma once

#include "calculator/satellites.h"

namespace calc {

namespace wgs84 {
inline constexpr double semiMajorAxisKm = 6378.137;
inline constexpr double flattening = 1.0 / 298.257223563;
} // namespace wgs84

inline constexpr double geostationaryRadiusKm = 42164.17;

// Earth-centred, Earth-fixed Cartesian coordinates on the WGS-84 axes, km: x
// towards 0° N 0° E, y towards 0° N 90° E, z towards the North Pole.
struct EarthFixed {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The point of the geostationary ring above the longitude (degrees, east
// positive).
EarthFixed geostationaryPoint(double longitudeDegrees);

// Geodetic latitude and longitude on WGS-84, degrees, north and east positive.
struct GeodeticPoint {
    double latitude = 0.0;   // −90..90
    double longitude = 0.0;  // −180..180
};

// The point of the ellipsoid whose normal passes through the position: the
// point below a satellite, for the map. Straight above a pole the longitude
// is 0; at the Earth's centre, which has no such single point, 0° N 0° E.
GeodeticPoint subSatellitePoint(const EarthFixed &position);

struct LookAngle {
    double elevation = 0.0;  // degrees above the horizon, −90..90
    double azimuth = 0.0;    // degrees clockwise from true north, [0, 360)
    bool aboveHorizon = false;  // elevation > 0
};

// The satellite's reference longitude in degrees, east positive:
// AOR-E −15.5, AOR-W −54, IOR 64.5, POR 178.
double satelliteLongitude(Satellite satellite);

// Geodetic latitude and longitude in degrees (north and east positive); the
// latitude must lie in −90..90 (std::domain_error otherwise). The satellite's
// longitude in degrees, east positive. Straight above the station the
// azimuth is 0.
LookAngle exactLookAngle(double latitude, double longitude, double satelliteLongitudeDegrees);
LookAngle exactLookAngle(double latitude, double longitude, Satellite satellite);

// The same from one place towards several satellites: the station's place
// on the ellipsoid and its frame are worked out once. Each angle is the one
// exactLookAngle gives, to the last bit.
class Station {
public:
    Station(double latitude, double longitude);  // std::domain_error as exactLookAngle

    // Towards the satellite on the geostationary ring above the longitude:
    // lookAt(geostationaryPoint(longitude)), to the last bit.
    LookAngle lookAt(double satelliteLongitudeDegrees) const;
    // Towards any point in space other than the station itself.
    LookAngle lookAt(const EarthFixed &point) const;

    // The station's place on the ellipsoid, and its up: the ellipsoid's
    // normal there, a unit vector.
    EarthFixed position() const { return {x_, y_, z_}; }
    EarthFixed up() const { return {cosLat_ * cosLon_, cosLat_ * sinLon_, sinLat_}; }

private:
    // The look along a line of sight given in Earth-fixed km, from the station.
    inline LookAngle lookAlong(double x, double y, double z) const;

    double x_, y_, z_;  // Earth-centred, Earth-fixed, km
    double sinLat_, cosLat_, sinLon_, cosLon_;
};

// To one decimal for display: −0.04 becomes 0.0, not −0.0.
double roundToTenth(double value);

// An angle brought into [0, 360) after rounding to one decimal, so that
// 359.96 shows as 0.0.
double bearingToTenth(double degrees);

// The look angles as displayed: elevation and azimuth to one decimal;
// aboveHorizon is kept from the unrounded elevation.
LookAngle roundedForDisplay(const LookAngle &angle);

// The satellite's bearing from the bow: (azimuth − heading) mod 360, in [0, 360).
double relativeBearing(double azimuth, double heading);

} // namespace calc
