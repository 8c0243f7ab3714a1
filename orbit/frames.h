// Time and frames for the propagated satellite: Greenwich mean sidereal time
// by the IAU 1982 model, as SGP4's authors use it, and the turn from TEME
// (SGP4's true equator, mean equinox frame) to the earth-fixed frame.
//
// What is ignored, deliberately, at the level of a ship's antenna:
// - UT1 is taken as UTC (|UT1 − UTC| < 0.9 s: at most 0.4 km along a
//   geostationary orbit, about 0.0004° seen from the earth);
// - leap seconds: UTC seconds since 1970 count every day as 86 400 s;
// - polar motion (a few metres at the earth's surface);
// - the equation of the equinoxes between TEME's and the true equinox's
//   sidereal time: TEME is turned by the mean sidereal time, as the
//   algorithm's authors do, which is what SGP4's frame needs.
#pragma once

#include "orbit/elements.h"
#include "orbit/sgp4.h"

namespace orbit {

inline constexpr double unixEpochJulianDay = 2440587.5;  // 1970-01-01T00:00:00Z

// Greenwich mean sidereal time (radians, [0, 2π)) at a UT1 instant given as
// a Julian date split in two parts whose sum is the date (either may carry
// the fraction).
double gmst(double julianDay, double fraction = 0);
// The same at a UTC time in seconds since 1970.
double gmstAt(double utcSeconds);

// TEME → earth-fixed (ECEF, km): a turn about z by the sidereal time.
Vector temeToEarthFixed(const Vector &teme, double gmstRadians);

struct EarthFixed {
    PropagationError error = PropagationError::None;
    Vector position;  // km, earth-fixed (x to 0° 0°, z to the north pole)

    bool ok() const { return error == PropagationError::None; }
};

// The satellite's earth-fixed position at a UTC time (seconds since 1970),
// from a prepared propagator; or the error that stops the propagation there.
EarthFixed earthFixedPosition(Sgp4 &propagator, double utcSeconds);

// Geodetic latitude, longitude (degrees, east positive, (-180, 180]) and
// height (km) of an earth-fixed position on the WGS-84 ellipsoid.
struct Geodetic {
    double latitude = 0, longitude = 0, heightKm = 0;
};
Geodetic toGeodetic(const Vector &earthFixedKm);

} // namespace orbit
