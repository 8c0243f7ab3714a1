#include "orbit/frames.h"

#include <cmath>
#include <numbers>

namespace orbit {

namespace {
constexpr double twoPi = 2 * std::numbers::pi;
constexpr double degree = std::numbers::pi / 180;
} // namespace

double gmst(double julianDay, double fraction)
{
    // Julian centuries of UT1 from J2000.0, and the IAU 1982 polynomial in
    // seconds of time.
    const double t = ((julianDay - 2451545.0) + fraction) / 36525.0;
    const double seconds =
        -6.2e-6 * t * t * t + 0.093104 * t * t + (876600.0 * 3600 + 8640184.812866) * t + 67310.54841;
    double angle = std::fmod(seconds * degree / 240.0, twoPi);  // 240 s of time to the degree
    if (angle < 0)
        angle += twoPi;
    return angle;
}

double gmstAt(double utcSeconds)
{
    const double days = std::floor(utcSeconds / 86400.0);
    return gmst(unixEpochJulianDay + days, (utcSeconds - days * 86400.0) / 86400.0);
}

Vector temeToEarthFixed(const Vector &teme, double gmstRadians)
{
    const double c = std::cos(gmstRadians), s = std::sin(gmstRadians);
    return {c * teme.x + s * teme.y, -s * teme.x + c * teme.y, teme.z};
}

EarthFixed earthFixedPosition(Sgp4 &propagator, double utcSeconds)
{
    const State state = propagator.propagate(propagator.epoch().daysUntil(utcSeconds) * 1440.0);
    EarthFixed out;
    out.error = state.error;
    if (state.ok())
        out.position = temeToEarthFixed(state.position, gmstAt(utcSeconds));
    return out;
}

Geodetic toGeodetic(const Vector &p)
{
    constexpr double a = 6378.137;  // WGS-84, km
    constexpr double f = 1 / 298.257223563;
    constexpr double e2 = f * (2 - f);
    Geodetic g;
    g.longitude = std::atan2(p.y, p.x) / degree;
    if (g.longitude <= -180)
        g.longitude += 360;
    const double r = std::hypot(p.x, p.y);
    // Latitude by fixed-point iteration: converges to below a micrometre in
    // a few turns for any point outside the earth's centre.
    double lat = std::atan2(p.z, r * (1 - e2));
    double n = a;
    for (int i = 0; i < 6; ++i) {
        const double s = std::sin(lat);
        n = a / std::sqrt(1 - e2 * s * s);
        lat = std::atan2(p.z + n * e2 * s, r);
    }
    const double s = std::sin(lat), c = std::cos(lat);
    n = a / std::sqrt(1 - e2 * s * s);
    g.heightKm = std::fabs(c) > 1e-9 ? r / c - n : std::fabs(p.z) - a * std::sqrt(1 - e2);
    g.latitude = lat / degree;
    return g;
}

} // namespace orbit
