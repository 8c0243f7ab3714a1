// True look angles to a geostationary satellite, for comparison with the
// calculator's plane approximation: the station on the WGS-84 ellipsoid at
// sea level, the satellite on the geostationary orbit above its reference
// longitude, the line of sight turned into the station's east-north-up frame.
#pragma once

#include "calculator/satellites.h"

namespace calc {

namespace wgs84 {
inline constexpr double semiMajorAxisKm = 6378.137;
inline constexpr double flattening = 1.0 / 298.257223563;
} // namespace wgs84

inline constexpr double geostationaryRadiusKm = 42164.17;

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
    LookAngle lookAt(double satelliteLongitudeDegrees) const;

private:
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
